#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A burst of particles at its object: the renderer draws it from these fields while it
// plays; headless it only runs its clock. It stops by itself after its duration.
class ParticleEffect final : public Behaviour {
public:
    float duration = 1.0f;  // seconds
    int count = 20;
    glm::vec4 color{1.0f};
    bool play_on_awake = false;  // plays each time its object becomes active

    // Starts again from the beginning if it is already playing.
    void play();
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_; }
    float time_since_play() const { return time_; }

    void OnEnable() override;
    void OnDisable() override { stop(); }
    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
