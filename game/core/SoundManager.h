#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundThrottle.h"
#include "engine/core/Handle.h"

// The game's named sound effects, played only while the sound setting is on. Starts of
// one sound close together are spaced out (a volley of arrows ripples instead of piling
// up); what waits its turn plays from Update.
class SoundManager : public engine::Behaviour {
public:
    struct Sounds {
        std::string name;
        std::string clip;
        engine::Handle<engine::AudioSource> audio;
        float volume = 1.0f;  // its level in the mix
    };
    static inline engine::Handle<SoundManager> instance;

    std::vector<Sounds> sounds;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Play(const std::string& name);

private:
    Sounds* find(const std::string& name);
    void sound(const std::string& name);

    engine::SoundThrottle throttle_;
};

// Plays `name` through the game's SoundManager, when there is one.
void play_sound(const std::string& name);
