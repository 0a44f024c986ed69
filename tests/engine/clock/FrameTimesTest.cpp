/*
 * Feeds hand-made time spans to FrameTimes and checks the summary it draws from them: the first
 * frame on its own, then median, 99th percentile, maximum and over-budget counts of the rest.
 * Spans start from a default time point, so the figures don't depend on the machine's speed. The
 * exception is the test that reads the thread's processor time.
 */
#include "engine/clock/FrameTimes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

// The cast cuts off what is smaller than a clock tick, so summaries are compared with a small
// tolerance and not for equality.
FrameTimes::Clock::duration ms(double milliseconds) {
    return duration_cast<FrameTimes::Clock::duration>(duration<double, std::milli>(milliseconds));
}

// Frames of the given lengths in milliseconds, one after the other.
FrameTimes frames_of(std::initializer_list<double> lengths_ms) {
    FrameTimes times;
    FrameTimes::Clock::time_point at{};
    for (double length : lengths_ms) {
        times.add(at, at + ms(length));
        // The 1 ms gap keeps a frame's length apart from the distance between starts: lengths 120
        // and 10 start at 0 and 121.
        at += ms(length) + ms(1.0);
    }
    return times;
}

TEST(FrameTimes, FirstFrameIsReportedApartFromTheDistribution) {
    // Without the first, the sorted lengths are 10, 12, 16.6, 17 and 20: the third is the median,
    // and the nearest rank for 99% of five is the fifth, 20.
    const FrameTimes times = frames_of({120.0, 10.0, 20.0, 17.0, 16.6, 12.0});
    const FrameTimes::Summary s = times.summary(2);
    EXPECT_EQ(s.frames, 5u);
    EXPECT_NEAR(s.first_ms, 120.0, 1e-6);
    EXPECT_NEAR(s.median_ms, 16.6, 1e-6);
    EXPECT_NEAR(s.p99_ms, 20.0, 1e-6);
    EXPECT_NEAR(s.max_ms, 20.0, 1e-6);
    EXPECT_EQ(s.over_budget, 2u) << "16.6 ms fits the 16.7 ms budget, 17 and 20 do not";
    ASSERT_EQ(s.slowest.size(), 2u);
    // Frame numbers count the first frame as 0, so the 20 ms frame is number 2 though it comes
    // second in the distribution.
    EXPECT_EQ(s.slowest[0].frame, 2u);
    EXPECT_NEAR(s.slowest[0].ms, 20.0, 1e-6);
    EXPECT_EQ(s.slowest[1].frame, 3u);
    ASSERT_TRUE(times.first_frame_done());
    EXPECT_EQ(*times.first_frame_done(), FrameTimes::Clock::time_point{} + ms(120.0));
}

TEST(FrameTimes, P99IsTheNearestRank) {
    // Of 200 frames the 99th percentile is the 198th shortest: two long frames lie above it, a third reaches it.
    for (const auto& [long_frames, p99] : {std::pair{2, 10.0}, std::pair{3, 50.0}}) {
        // This 1 ms frame takes the place of the first frame, leaving exactly the 200 below in the
        // distribution.
        FrameTimes times = frames_of({1.0});
        const FrameTimes::Clock::time_point start{};
        for (int i = 0; i < 200; ++i) times.add(start, start + ms(i < 200 - long_frames ? 10.0 : 50.0));
        EXPECT_NEAR(times.summary().p99_ms, p99, 1e-6) << long_frames << " long frames";
        EXPECT_EQ(times.summary().over_budget, static_cast<std::size_t>(long_frames));
    }
}

TEST(FrameTimes, ProcessorTimeIsCountedApartFromTheFramesLength) {
    // Frames as long in processor time as they took, except two that waited for a busy machine.
    FrameTimes times;
    const FrameTimes::Clock::time_point start{};
    for (const auto& [length, cpu] : {std::pair{90.0, 80.0}, std::pair{10.0, 9.0}, std::pair{30.0, 5.0},
                                      std::pair{40.0, 18.0}, std::pair{25.0, 24.0}, std::pair{12.0, 11.0}})
        times.add(start, start + ms(length), duration_cast<nanoseconds>(ms(cpu)));
    const FrameTimes::Summary s = times.summary();
    // Lengths 30, 40 and 25 are over. The 30 ms frame worked for just 5 ms, so it counts here but
    // not in cpu_over_budget.
    EXPECT_EQ(s.over_budget, 3u);
    EXPECT_EQ(s.cpu_over_budget, 2u) << "the first frame is not counted; 18 and 24 ms of work are over";
    EXPECT_NEAR(s.cpu_max_ms, 24.0, 1e-6);
    EXPECT_NEAR(s.cpu_p99_ms, 24.0, 1e-6);
}

TEST(FrameTimes, ThreadProcessorTimeAdvancesWithWork) {
    const nanoseconds before = FrameTimes::thread_cpu_time();
    // Volatile keeps the compiler from dropping the loop; without the work both readings could be
    // equal and the strict comparison would fail.
    volatile double sum = 0.0;
    for (int i = 0; i < 2'000'000; ++i) sum = sum + static_cast<double>(i);
    EXPECT_GT(FrameTimes::thread_cpu_time(), before);
}

TEST(FrameTimes, NoFramesOrOnlyTheFirstGiveAnEmptyDistribution) {
    EXPECT_FALSE(FrameTimes().first_frame_done());
    EXPECT_EQ(FrameTimes().summary().frames, 0u);
    const FrameTimes::Summary only_first = frames_of({40.0}).summary();
    EXPECT_EQ(only_first.frames, 0u);
    EXPECT_NEAR(only_first.first_ms, 40.0, 1e-6);
    // The lone frame's 40 ms exceeds the budget, yet it stays out of this count as it does out of
    // frames.
    EXPECT_EQ(only_first.over_budget, 0u);
    EXPECT_TRUE(only_first.slowest.empty());
}

}  // namespace
}  // namespace engine
