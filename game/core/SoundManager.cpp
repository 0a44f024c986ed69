#include "game/core/SoundManager.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"

void SoundManager::Awake() {
    if (instance && instance.get() != this) {
        game_object().destroy();
        return;
    }
    instance = this;
    engine::Engine::current().dont_destroy_on_load(game_object());
    for (Sounds& entry : sounds) {
        auto& source = game_object().add_component<engine::AudioSource>();
        source.clip = entry.clip;
        source.play_on_awake = false;
        entry.audio = &source;
    }
}

void SoundManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void SoundManager::Play(const std::string& name) {
    if (!GameManager::instance || GameManager::instance->get_sound() != 1) return;
    for (Sounds& entry : sounds) {
        if (entry.name != name) continue;
        if (entry.audio) entry.audio->play();
        return;
    }
}
