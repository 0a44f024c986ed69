#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Walks its object over the flat arena to a destination. The arena has no obstacles,
// so a path is the straight line there; the agent moves in X and Z and keeps its height.
// It goes at full speed at once and stops dead: acceleration is kept for the game's
// settings but not applied, so arrival times are exact (distance / speed).
class NavMeshAgent final : public Behaviour {
public:
    float speed = 3.5f;             // units per second
    float angular_speed = 120.0f;   // degrees per second, turning the object to face its motion
    float acceleration = 8.0f;      // not applied, see above
    float stopping_distance = 0.0f;
    bool is_stopped = false;        // holds the agent where it is and keeps its path

    bool set_destination(const glm::vec3& destination);
    const glm::vec3& destination() const { return destination_; }
    bool has_path() const { return has_path_; }
    void reset_path();
    // Distance left to the destination over the ground (0 without a path).
    float remaining_distance() const;
    // The motion of the last frame in units per second (zero while standing).
    const glm::vec3& velocity() const { return velocity_; }

    void Update() override;
    void OnDisable() override;

private:
    void turn_towards(const glm::vec3& direction, float dt);

    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    bool has_path_ = false;
};

}  // namespace engine
