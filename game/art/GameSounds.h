#pragma once
#include <string>
#include <vector>

// The game's sound effects, synthesised at start-up: "button", "deploy", "coin",
// "upgrade", "arrow", "win", "lose". Short waveforms, mono, at sample_rate.
class GameSounds {
public:
    static constexpr int sample_rate = 44100;
    struct Clip {
        std::string name;
        std::vector<float> samples;  // -1..1
    };
    static std::vector<Clip> synthesise();
};
