#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

// The game's named sound effects, played only while the sound setting is on.
class SoundManager : public engine::Behaviour {
public:
    struct Sounds {
        std::string name;
        std::string clip;
        engine::Handle<engine::AudioSource> audio;
    };
    static inline engine::Handle<SoundManager> instance;

    std::vector<Sounds> sounds;

    void Awake() override;
    void OnDestroy() override;
    void Play(const std::string& name);
};
