/*
 * Drives the input queue, the dispatcher and the wall clock by hand, without an engine around
 * them. Pushed events and posted actions have no effect until begin_frame or run_pending takes
 * them up, so the tests check the state around those calls. The clock is tried both running with
 * real time and moved by advance alone.
 */
#include <gtest/gtest.h>

#include "engine/clock/WallClock.h"
#include "engine/core/Dispatcher.h"
#include "engine/input/Input.h"

#include <thread>

using engine::InputEvent;

TEST(InputQueue, PressAndReleasePushedTogetherLandInTwoFrames) {
    // The press keeps its own position; the move and the release come a frame later.
    engine::Input input;
    input.push({InputEvent::Kind::PointerDown, {10, 20}});
    input.push({InputEvent::Kind::PointerMove, {30, 40}});
    input.push({InputEvent::Kind::PointerUp, {30, 40}});
    // Takes up the press and leaves the move queued. Had all three events landed here, the
    // position would read 30, 40 and a tap would be pressed and released in one frame.
    input.begin_frame();
    EXPECT_TRUE(input.pointer_pressed());
    EXPECT_TRUE(input.pointer_held());
    EXPECT_EQ(input.pointer_position(), glm::vec2(10, 20));
    input.begin_frame();
    EXPECT_FALSE(input.pointer_pressed());
    EXPECT_EQ(input.pointer_position(), glm::vec2(30, 40));
    EXPECT_TRUE(input.pointer_released());
    EXPECT_FALSE(input.pointer_held());
    // Nothing is queued any more; this frame just clears the release, which lasts a single frame.
    input.begin_frame();
    EXPECT_FALSE(input.pointer_released());
}

TEST(InputQueue, BackKeyReportsItsReleaseOnce) {
    engine::Input input;
    input.push({InputEvent::Kind::BackDown});
    input.push({InputEvent::Kind::BackUp});
    // The key going down uses up this frame, as a pointer press does, so the release waits for the
    // next one.
    input.begin_frame();
    EXPECT_FALSE(input.back_released());
    input.begin_frame();
    EXPECT_TRUE(input.back_released());
    input.begin_frame();
    EXPECT_FALSE(input.back_released());
}

TEST(Dispatcher, ActionsPostedFromOtherThreadsRunInOrderOnTheFrameThread) {
    engine::Dispatcher dispatcher;
    std::vector<int> seen;
    std::thread worker([&] {
        // The counter is captured by value because the actions run after the loop has ended.
        for (int i = 0; i < 100; ++i) dispatcher.post([&seen, i] { seen.push_back(i); });
    });
    // The vector has no lock. Joining first makes it fine to read here, and shows that posting
    // alone ran nothing.
    worker.join();
    EXPECT_TRUE(seen.empty());
    dispatcher.run_pending();
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
}

TEST(WallClock, SetTimeRunsOnAndMalformedTextIsRejected) {
    engine::WallClock clock;
    ASSERT_TRUE(clock.set_local("2026-12-23T10:00:00"));
    // The clock runs on between setting and reading, hence the tolerance of a second.
    EXPECT_NEAR(clock.now_local_seconds(), *engine::WallClock::parse_iso_local("2026-12-23T10:00:00"), 1.0);
    // Sixteen characters end at the minute, so a second ticking over does not matter.
    EXPECT_EQ(clock.now_iso().substr(0, 16), "2026-12-23T10:00");
    for (const char* bad : {"2026-02-30T10:00:00", "2026-12-23 10:00:00", "yesterday", "2026-12-23T24:00:00", ""})
        EXPECT_FALSE(clock.set_local(bad)) << bad;
}

TEST(WallClock, SimulatedClockMovesOnlyWithTheFrames) {
    engine::WallClock clock;
    clock.set_simulated(true);
    ASSERT_TRUE(clock.set_local("2026-12-23T10:00:00"));
    const double start = clock.now_local_seconds();
    // Exact equality holds because real time passing between the two reads does not move a
    // simulated clock.
    EXPECT_EQ(clock.now_local_seconds(), start);
    // 420 steps of a sixtieth of a second make 7 seconds.
    for (int i = 0; i < 420; ++i) clock.advance(1.0 / 60.0);
    EXPECT_NEAR(clock.now_local_seconds() - start, 7.0, 1e-9);
}
