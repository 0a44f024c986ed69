#include "game/core/SoundManager.h"

#include "game/core/GameManager.h"
#include "game/core/InstanceSlot.h"

void SoundManager::Awake() {
    if (!instance_slot::claim_long_lived(instance, *this)) return;
    for (Sounds& entry : sounds) {
        auto& source = game_object().add_component<engine::AudioSource>();
        source.clip = entry.clip;
        source.play_on_awake = false;
        entry.audio = &source;
    }
}

void SoundManager::OnDestroy() {
    instance_slot::release(instance, *this);
}

void SoundManager::Play(const std::string& name) {
    if (!GameManager::instance || GameManager::instance->get_sound() != 1) return;
    for (Sounds& entry : sounds) {
        if (entry.name != name) continue;
        if (entry.audio) entry.audio->play();
        return;
    }
}
