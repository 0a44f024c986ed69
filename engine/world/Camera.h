#pragma once
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;  // unit length
    glm::vec3 point_at(float distance) const { return origin + direction * distance; }
};

// A perspective camera looking along its object's +Z, Y up (left-handed, as the
// world is laid out: X right, Y up, Z away from the player). Screen points are
// canvas pixels with the origin at the top left.
class Camera final : public Component {
public:
    float field_of_view = 60.0f;  // vertical, degrees
    float near_clip = 0.3f;
    float far_clip = 1000.0f;
    glm::vec2 viewport{1080.0f, 1920.0f};
    glm::vec4 background{0.53f, 0.76f, 0.92f, 1.0f};

    glm::mat4 view_matrix() const;
    glm::mat4 projection_matrix() const;
    Ray screen_point_to_ray(const glm::vec2& screen) const;
    // Screen point (x, y) and the distance in front of the camera (z, negative behind it).
    glm::vec3 world_to_screen(const glm::vec3& world) const;
    // The world rotation that faces the way the camera looks, its up kept: what every
    // health bar and coin text turns to.
    glm::quat facing() const;

    // The camera the game draws through: the first active one found, or none.
    static Camera* main();

private:
    // What every health bar and every drawn object asks of the camera each frame, worked
    // out once for as long as the camera stays put and its lens is unchanged.
    struct View {
        std::uint64_t placement_version = 0;
        float field_of_view = 0.0f, near_clip = 0.0f, far_clip = 0.0f;
        glm::vec2 viewport{0.0f};
        glm::mat4 view{1.0f};
        glm::mat4 projection{1.0f};
        glm::mat4 view_projection{1.0f};
        glm::quat facing{1.0f, 0.0f, 0.0f, 0.0f};
    };
    const View& view() const;
    mutable View view_;
    mutable bool view_known_ = false;
};

}  // namespace engine
