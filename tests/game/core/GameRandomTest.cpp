/*
 * Checks that a seed fixes the whole sequence of draws and that seed text is parsed strictly. The
 * generator is shared by the process, so draws_after seeds it again before each run of draws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameRandom.h"
#include "game/core/ProcessState.h"

namespace {
// The first draws of every kind after seeding.
std::vector<double> draws_after(std::uint64_t seed) {
    GameRandom::Seed(seed);
    std::vector<double> out;
    for (int i = 0; i < 20; ++i) {
        // Float, integer and index draws are interleaved, so the comparison also covers how the
        // three kinds advance the one shared generator.
        out.push_back(GameRandom::Range(-1.0f, 1.0f));
        out.push_back(GameRandom::Range(0, 1000));
        out.push_back(static_cast<double>(GameRandom::Index(7)));
    }
    return out;
}
}  // namespace

TEST(GameRandom, ASeedReplaysItsSequenceAndAnotherSeedDoesNot) {
    const std::vector<double> first = draws_after(42);
    EXPECT_EQ(draws_after(42), first);
    EXPECT_NE(draws_after(43), first);
    // Without this, later tests in the same process would go on from seed 43.
    ProcessState::Reset();
}

TEST(GameRandom, SeedTextIsDecimalDigitsWithinSixtyFourBits) {
    const std::pair<std::string, std::optional<std::uint64_t>> cases[] = {
        {"0", 0},
        {"42", 42},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", std::nullopt},  // one past the largest: refused, not cut down
        {"-1", std::nullopt},                    // refused, not wrapped around
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, seed] : cases) EXPECT_EQ(GameRandom::ParseSeed(text), seed) << "'" << text << "'";
}
