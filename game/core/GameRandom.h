#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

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
    // A seed as written on the command line or the console: decimal digits within
    // 64 bits, nothing else (no sign, no blanks); none when the text is not one.
    static std::optional<std::uint64_t> ParseSeed(std::string_view text);
    static inline const char* const SEED_RULE = "a whole number from 0 to 18446744073709551615";

    // A whole number from min to max, both included.
    static int Range(int min, int max);
    // A real number from min to max, both included.
    static float Range(float min, float max);
    // A position in a list of `count` entries (count > 0).
    static std::size_t Index(std::size_t count);
};

inline GameRandom::RunState GameRandom::run;
