#pragma once
#include <string>
#include <vector>

// The game's sound effects, synthesised at start-up. Short waveforms, mono, at sample_rate.
// "button", "deploy", "coin", "upgrade", "arrow", "win", "lose" are the effects the game
// has always had; "merge", "reveal" (the close-up's turn to a new creature), "fight",
// "hit" (a melee blow), "coin_pop" (a blow's coins), "coin_land" (a flying coin reaching
// its counter), "cannot" (a press that cannot buy), "fall" (a creature knocked out in
// battle), "pick" and "place" (a creature lifted off the board and set down without a
// merge) give every other action its sound.
class GameSounds {
public:
    static constexpr int sample_rate = 44100;
    struct Clip {
        std::string name;
        std::vector<float> samples;  // -1..1
    };
    // A sound's level in the mix, 0..1.
    struct Level {
        const char* name;
        float volume;
    };
    static std::vector<Clip> synthesise();
    // Every sound by name, with its level in the mix.
    static const std::vector<Level>& levels();
};
