/*
 * Passes a clip name and volume to the current engine's audio back end, on request or on enabling.
 */
#include "engine/audio/AudioSource.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void AudioSource::play() const {
    // An empty name is logged with its object and never reaches the back end.
    if (clip.empty()) {
        spdlog::error("AudioSource on '{}': play() without a clip", game_object().name);
        return;
    }
    Engine::current().audio().play(clip, volume);
}

void AudioSource::OnEnable() {
    if (play_on_awake) play();
}

}  // namespace engine
