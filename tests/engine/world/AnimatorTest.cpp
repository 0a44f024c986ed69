/*
 * Tests the animator's state clock, the events it fires as that clock passes them, and its named
 * flags. The fixture's handler writes each event to a log together with the engine's frame number,
 * and steps() drives the engine by an exact time, so a test compares the log with the frames it
 * worked out beforehand. Frame numbers run on from the start of a test, also after the log is
 * cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/Animator.h"
#include "tests/support/TestEngine.h"

using engine::Animator;
using Log = std::vector<std::string>;

namespace {

// Steps of a quarter or an eighth of a second land exactly on event times, so each
// case knows the frame an event belongs to.
struct Animators : ::testing::Test {
    TestEngine t;
    Animator& animator = t.scene().create("warrior").add_component<Animator>();
    Log log;
    Animators() {
        // Tests that replace this handler log the bare event name, without the frame.
        animator.on_event = [this](const std::string& event) {
            log.push_back(event + "@" + std::to_string(t.engine.time().frame_count()));
        };
    }
    void steps(int n, double seconds) {
        for (int i = 0; i < n; ++i) t.engine.step(seconds, seconds);
    }
};

}  // namespace

TEST_F(Animators, NonLoopingStateFiresEachEventOnceAndHoldsItsEnd) {
    // Events are given out of order but must fire by time. The second step moves the clock from
    // 0.25 to 0.5, which takes in both 0.26 and 0.5: an event exactly at the end of a step belongs
    // to that step.
    animator.add_state("hit", 1.0f, false, {{1.0f, "end"}, {0.0f, "start"}, {0.26f, "draw"}, {0.5f, "release"}});
    steps(3, 0.25);
    EXPECT_EQ(log, (Log{"start@1", "draw@2", "release@2"}));
    EXPECT_FALSE(animator.is_finished());
    steps(1, 0.25);
    EXPECT_TRUE(animator.is_finished());
    // Four more steps make eight frames in all, so the replay below is stamped frame 9.
    steps(4, 0.25);
    EXPECT_EQ(log, (Log{"start@1", "draw@2", "release@2", "end@4"}));
    EXPECT_FLOAT_EQ(animator.state_time(), 1.0f);
    EXPECT_FLOAT_EQ(animator.normalized_time(), 1.0f);

    log.clear();
    ASSERT_TRUE(animator.play("hit"));  // replays from the start
    EXPECT_FALSE(animator.is_finished());
    EXPECT_TRUE(log.empty());  // the event at time 0 waits for the next update
    // One step longer than the whole state fires its four events in time order and stops at the
    // end.
    steps(1, 1.5);
    EXPECT_EQ(log, (Log{"start@9", "draw@9", "release@9", "end@9"}));
}

TEST_F(Animators, LoopingStateFiresItsEventsOnEveryPass) {
    animator.add_state("run", 0.5f, true, {{0.0f, "step"}, {0.3f, "mid"}});
    // The event at 0.3 fires when the clock goes from 0.25 to 0.375, on frame 3, and again four
    // frames later. Frame 8 ends the second pass and opens the third, hence the last "step".
    steps(8, 0.125);  // two passes; the second begins exactly on frame 4
    EXPECT_EQ(log, (Log{"step@1", "mid@3", "step@4", "mid@7", "step@8"}));
    EXPECT_FLOAT_EQ(animator.state_time(), 0.0f);
    EXPECT_FLOAT_EQ(animator.normalized_time(), 2.0f);
    EXPECT_FALSE(animator.is_finished());

    log.clear();
    // The clock stands at 0 with that "step" already fired. 1.125 s is two passes of 0.5 plus
    // 0.125, which ends short of the next "mid".
    steps(1, 1.125);  // one long frame crosses two more passes and a bit
    EXPECT_EQ(log, (Log{"mid@9", "step@9", "mid@9", "step@9"}));
    EXPECT_FLOAT_EQ(animator.state_time(), 0.125f);
}

TEST_F(Animators, LoopingEventsNeitherDoubleNorSkipAtTheGameFrameRate) {
    animator.add_state("shoot", 0.4f, true, {{0.0f, "draw"}, {0.2f, "release"}});
    animator.on_event = [this](const std::string& event) { log.push_back(event); };
    t.frames(590);  // 9.83 s: passes start at 0, 0.4 ... 9.6
    // The 25th pass starts at 9.6 and its release at 9.8 still fits in 9.83 s, so 25 passes give
    // 50 events. Rounding that fired an event twice or lost one at a loop seam would change the
    // count or the alternation.
    ASSERT_EQ(log.size(), 50u);
    for (std::size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i], i % 2 ? "release" : "draw") << i;
}

TEST_F(Animators, SpeedScalesTheStateClock) {
    animator.add_state("idle", 2.0f, true, {{1.0f, "blink"}});
    animator.speed = 2.0f;
    // A quarter second at double speed moves the clock 0.5, so the second step reaches the event
    // at 1.0.
    steps(1, 0.25);
    EXPECT_FLOAT_EQ(animator.state_time(), 0.5f);
    steps(1, 0.25);
    EXPECT_EQ(log, (Log{"blink@2"}));
    animator.speed = 0.0f;
    steps(4, 0.25);
    EXPECT_FLOAT_EQ(animator.state_time(), 1.0f);
}

TEST_F(Animators, FirstStateAddedPlaysAndPlayRestartsAnother) {
    animator.add_state("idle", 1.0f, true);
    animator.add_state("die", 0.5f, false, {{0.0f, "fall"}});
    EXPECT_EQ(animator.current_state(), "idle");
    steps(2, 0.25);
    ASSERT_TRUE(animator.play("die"));
    EXPECT_EQ(animator.current_state(), "die");
    EXPECT_FLOAT_EQ(animator.state_time(), 0.0f);
    EXPECT_FLOAT_EQ(animator.current_length(), 0.5f);
    steps(1, 0.25);
    EXPECT_EQ(log, (Log{"fall@3"}));

    EXPECT_FALSE(animator.play("dance"));  // unknown: logged, nothing changes
    EXPECT_EQ(animator.current_state(), "die");
    EXPECT_FLOAT_EQ(animator.state_time(), 0.25f);
}

TEST_F(Animators, EventThatPlaysAnotherStateEndsTheOldStatesEvents) {
    animator.add_state("attack", 1.0f, false, {{0.25f, "release"}, {0.5f, "recover"}});
    animator.add_state("idle", 1.0f, true, {{0.0f, "idle"}});
    animator.on_event = [this](const std::string& event) {
        log.push_back(event);
        if (event == "release") animator.play("idle");
    };
    // The step crosses 0.25 and 0.5 together. Playing "idle" from inside the handler must drop
    // "recover", and the new state's event at 0 waits for the next update.
    steps(1, 0.75);
    EXPECT_EQ(log, (Log{"release"}));
    EXPECT_EQ(animator.current_state(), "idle");
    steps(1, 0.25);
    EXPECT_EQ(log, (Log{"release", "idle"}));
}

TEST_F(Animators, BadStatesAreRefused) {
    animator.add_state("zero", 0.0f, false);
    // An event later than the state's length refuses the whole state.
    animator.add_state("late", 1.0f, false, {{1.5f, "never"}});
    animator.add_state("ok", 1.0f, false);
    // A repeated name keeps the first definition, so the length read below stays 1.
    animator.add_state("ok", 2.0f, true);
    EXPECT_FALSE(animator.has_state("zero"));
    EXPECT_FALSE(animator.has_state("late"));
    // The refused states did not take the place of the first state, which starts by itself.
    EXPECT_EQ(animator.current_state(), "ok");
    EXPECT_FLOAT_EQ(animator.current_length(), 1.0f);
}

TEST_F(Animators, TriggersStaySetUntilConsumed) {
    animator.set_bool("running", true);
    EXPECT_TRUE(animator.get_bool("running"));
    EXPECT_FALSE(animator.get_bool("unknown"));
    animator.set_trigger("attack");
    steps(2, 0.25);
    // A trigger can be read as a bool without using it up; consume_trigger clears it.
    EXPECT_TRUE(animator.get_bool("attack"));
    EXPECT_TRUE(animator.consume_trigger("attack"));
    EXPECT_FALSE(animator.consume_trigger("attack"));
    animator.set_trigger("attack");
    animator.reset_trigger("attack");
    EXPECT_FALSE(animator.consume_trigger("attack"));
}
