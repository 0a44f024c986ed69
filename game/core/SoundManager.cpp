/*
 * Plays named sounds through audio sources that Awake adds to the manager's own object, one per
 * entry. Play asks the throttle whether a name may start now; Update plays the names whose turn
 * has come.
 */
#include "game/core/SoundManager.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/InstanceSlot.h"

namespace {

bool sound_on() { return GameManager::instance && GameManager::instance->get_sound() == 1; }

// Sounds are heard in real time: a faster battle must not squeeze them closer together.
double now() { return engine::time().realtime_since_startup(); }

}  // namespace

void SoundManager::Awake() {
    // A later copy leaves before it adds any sources.
    if (!instance_slot::claim_long_lived(instance, *this)) return;
    for (Sounds& entry : sounds) {
        auto& source = game_object().add_component<engine::AudioSource>();
        source.clip = entry.clip;
        source.volume = entry.volume;
        source.play_on_awake = false;
        entry.audio = &source;
    }
}

void SoundManager::Update() {
    // The setting is read again here, so a sound that waited is dropped if sound was switched off
    // meanwhile.
    for (const std::string& name : throttle_.due(now()))
        if (sound_on()) sound(name);
}

void SoundManager::OnDestroy() {
    instance_slot::release(instance, *this);
}

void SoundManager::Play(const std::string& name) {
    // Muted or unknown names never reach the throttle.
    if (!sound_on() || !find(name)) return;
    if (throttle_.request(name, now())) sound(name);
}

SoundManager::Sounds* SoundManager::find(const std::string& name) {
    for (Sounds& entry : sounds)
        if (entry.name == name) return &entry;
    return nullptr;
}

void play_sound(const std::string& name) {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->Play(name);
}

void SoundManager::sound(const std::string& name) {
    // An entry added after Awake has no source and stays silent.
    if (Sounds* entry = find(name); entry && entry->audio) entry->audio->play();
}
