#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Plays one named sound clip through the engine's audio back end. Clips are fire and
// forget: the engine does not track how long one sounds, so there is no "is playing".
class AudioSource final : public Behaviour {
public:
    std::string clip;
    float volume = 1.0f;
    bool play_on_awake = false;  // plays each time its object becomes active

    void play() const;

    void OnEnable() override;
};

}  // namespace engine
