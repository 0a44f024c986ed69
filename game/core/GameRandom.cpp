/*
 * Draws the game's numbers from one shared generator, so the same seed and the same order of calls
 * repeat a run. FreshSeed alone uses the system's random source.
 */
#include "game/core/GameRandom.h"

#include <charconv>
#include <cmath>
#include <limits>

void GameRandom::Seed(std::uint64_t seed) { run = RunState{seed, std::mt19937_64{seed}}; }

std::uint64_t GameRandom::FreshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

std::optional<std::uint64_t> GameRandom::ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The whole text must be digits: "12x" stops early and is refused.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return seed;
}

int GameRandom::Range(int min, int max) { return std::uniform_int_distribution<int>(min, max)(run.generator); }

float GameRandom::Range(float min, float max) {
    const float past_max = std::nextafter(max, std::numeric_limits<float>::max());  // the distribution leaves out its end
    return std::uniform_real_distribution<float>(min, past_max)(run.generator);
}

// Needs a count of at least 1, since 0 - 1 wraps to the largest size_t.
std::size_t GameRandom::Index(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(run.generator);
}
