#pragma once
#include <cstddef>
#include <cstdint>
#include <random>

// The one source of every random choice the game makes (targets, coin texts, and the
// like), so that a run started with the same seed makes the same choices again.
class GameRandom {
public:
    struct RunState {
        std::uint64_t seed = 1;
        std::mt19937_64 generator{seed};
    };
    static RunState run;  // defined below the class: its starting values need the class complete

    // Starts the sequence again from `seed`.
    static void Seed(std::uint64_t seed);
    static std::uint64_t CurrentSeed() { return run.seed; }
    // A seed no earlier run is likely to have had, for runs that were given none.
    static std::uint64_t FreshSeed();

    // A whole number from min to max, both included.
    static int Range(int min, int max);
    // A real number from min to max, both included.
    static float Range(float min, float max);
    // A position in a list of `count` entries (count > 0).
    static std::size_t Index(std::size_t count);
};

inline GameRandom::RunState GameRandom::run;
