#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/MixLimiter.h"
#include "engine/audio/SoundThrottle.h"

namespace {

// A volley: one sound asked for many times in one instant, another beside it.
TEST(SoundThrottle, SpacesOutOneSoundAndDropsWhatWouldPileUp) {
    engine::SoundThrottle throttle({0.05, 2});
    EXPECT_TRUE(throttle.request("arrow", 1.0));
    EXPECT_FALSE(throttle.request("arrow", 1.0));  // waits for 1.05
    EXPECT_FALSE(throttle.request("arrow", 1.0));  // waits for 1.10
    EXPECT_FALSE(throttle.request("arrow", 1.0));  // dropped: two wait already
    EXPECT_TRUE(throttle.request("coin", 1.0)) << "another sound has its own turns";
    EXPECT_EQ(throttle.waiting(), 2u);

    EXPECT_TRUE(throttle.due(1.04).empty());
    EXPECT_EQ(throttle.due(1.05), std::vector<std::string>{"arrow"});
    EXPECT_FALSE(throttle.request("arrow", 1.06)) << "its turn is after the last one waiting";
    EXPECT_EQ(throttle.due(1.2), (std::vector<std::string>{"arrow", "arrow"}));
    EXPECT_EQ(throttle.waiting(), 0u);
    EXPECT_TRUE(throttle.request("arrow", 1.3)) << "after a quiet gap it plays at once";
}

TEST(SoundThrottle, TurnsOfDifferentSoundsComeOutInTimeOrder) {
    engine::SoundThrottle throttle({0.1, 3});
    throttle.request("a", 0.0);
    throttle.request("a", 0.0);   // 0.1
    throttle.request("a", 0.0);   // 0.2
    throttle.request("b", 0.05);
    throttle.request("b", 0.05);  // 0.15
    EXPECT_EQ(throttle.due(1.0), (std::vector<std::string>{"a", "b", "a"}));
}

float peak_of(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// Ten loud effects at once sum far past full scale; the limiter keeps every sample
// under its ceiling and then lets a quiet passage through at the master level.
TEST(MixLimiter, NoSampleLeavesPastTheCeilingAndQuietPassagesKeepTheirShape) {
    constexpr int rate = 44100;
    const engine::MixLimiter::Settings settings;
    engine::MixLimiter limiter(rate, 2, settings);
    std::vector<float> loud(2 * rate / 10);
    for (std::size_t i = 0; i < loud.size(); i += 2) {
        const float wave = 10.0f * 0.7f * std::sin(static_cast<float>(i) * 0.02f);
        loud[i] = wave;
        loud[i + 1] = -wave;
    }
    limiter.process(loud);
    EXPECT_LE(peak_of(loud), settings.ceiling + 1e-6f);
    EXPECT_GT(peak_of(loud), 0.8f) << "caught, not silenced";
    EXPECT_LT(limiter.gain(), 0.2f);

    std::vector<float> quiet(2 * rate);  // a second of a quiet tone
    for (std::size_t i = 0; i < quiet.size(); ++i) quiet[i] = 0.3f * std::sin(static_cast<float>(i / 2) * 0.05f);
    const std::vector<float> before = quiet;
    limiter.process(quiet);
    EXPECT_GT(limiter.gain(), 0.99f) << "the gain has come back";
    for (std::size_t i = quiet.size() - 2000; i < quiet.size(); ++i)
        ASSERT_NEAR(quiet[i], before[i] * settings.master, 0.005f) << i;
}

}  // namespace
