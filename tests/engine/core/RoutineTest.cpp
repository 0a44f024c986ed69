/*
 * Starts coroutines on behaviours and checks the exact frame at which they resume. Runner's
 * routines append a tag and the frame number to the fixture's log, and t.frames moves time on, a
 * sixtieth of a second per frame. The tests cover waits, nesting, the order within a frame, and
 * what stops a routine or keeps it from starting.
 */
#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "tests/support/TestEngine.h"

using engine::Routine;
using Log = std::vector<std::string>;

namespace {
struct Runner : engine::Behaviour {
    Log* log = nullptr;
    // The tag is taken by value so that it lives in the coroutine across its waits; a reference to
    // the caller's temporary would dangle after the first one.
    Routine story(std::string tag) {
        log->push_back(tag + ":start@" + std::to_string(engine::time().frame_count()));
        co_await engine::next_frame();
        log->push_back(tag + ":next@" + std::to_string(engine::time().frame_count()));
        // Counted from the frame that reaches this line, not from the routine's start.
        co_await engine::wait_seconds(0.5);
        log->push_back(tag + ":half@" + std::to_string(engine::time().frame_count()));
    }
    Routine child_then_parent() {
        co_await inner();
        log->push_back("parent-after-child@" + std::to_string(engine::time().frame_count()));
    }
    Routine inner() {
        co_await engine::wait_seconds(0.1);
        log->push_back("child-done@" + std::to_string(engine::time().frame_count()));
    }
    Routine end_of_frame_marker() {
        co_await engine::end_of_frame();
        log->push_back("end-of-frame@" + std::to_string(engine::time().frame_count()));
    }
    void Update() override { log->push_back("update@" + std::to_string(engine::time().frame_count())); }
};

struct Routines : ::testing::Test {
    Log log;  // outlives the engine, whose teardown still logs
    TestEngine t;
    // A runner that logs into `log`.
    Runner& runner(const char* name) {
        auto& r = t.scene().create(name).add_component<Runner>();
        // Set before any routine or frame runs, since both write through this pointer.
        r.log = &log;
        return r;
    }
};
}  // namespace

TEST_F(Routines, RunAtOnceThenResumeAfterTheirWaitsInStartOrder) {
    Runner& r = runner("r");
    // Disabling the behaviour stops its Update but not its routines.
    r.set_enabled(false);  // keep Update out of the log
    r.start_routine(r.story("a"));
    r.start_routine(r.story("b"));
    // start_routine runs the body up to its first wait, still in frame 0.
    EXPECT_EQ(log, (Log{"a:start@0", "b:start@0"}));
    t.frames(1);
    EXPECT_EQ(log, (Log{"a:start@0", "b:start@0", "a:next@1", "b:next@1"}));
    t.frames(29);
    EXPECT_EQ(log.size(), 4u);  // 0.5 s after frame 1 is frame 31
    t.frames(1);
    EXPECT_EQ(log.back(), "b:half@31");
}

TEST_F(Routines, AwaitedChildResumesItsParentWhenDone) {
    Runner& r = runner("r");
    r.set_enabled(false);
    r.start_routine(r.child_then_parent());
    // 0.1 s is six frames, so the child ends in frame 6; the parent goes on one frame later, not
    // in the same one.
    t.frames(6);
    EXPECT_EQ(log, (Log{"child-done@6"}));
    t.frames(1);
    EXPECT_EQ(log, (Log{"child-done@6", "parent-after-child@7"}));
}

TEST_F(Routines, EndOfFrameRunsAfterUpdateInTheSameFrame) {
    Runner& r = runner("r");
    r.start_routine(r.end_of_frame_marker());
    t.frames(1);
    EXPECT_EQ(log, (Log{"update@1", "end-of-frame@1"}));
}

TEST_F(Routines, StopWithTheirOwnerWhenDeactivatedOrDestroyed) {
    Runner& a = runner("a");
    Runner& b = runner("b");
    for (Runner* r : {&a, &b}) r->set_enabled(false);
    a.start_routine(a.story("a"));
    b.start_routine(b.story("b"));
    a.game_object().set_active(false);
    // Destruction is deferred, yet the routine does not resume in the coming frame: "b:next@1"
    // never appears.
    b.game_object().destroy();
    // Longer than the 31 frames a story needs, so a routine still running would have shown up.
    t.frames(40);
    EXPECT_EQ(log, (Log{"a:start@0", "b:start@0"}));
    EXPECT_EQ(t.engine.routines().running_count(), 0u);
    a.game_object().set_active(true);  // reactivation does not bring a stopped routine back
    t.frames(40);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Routines, InactiveObjectCannotStartARoutine) {
    Runner& r = runner("r");
    r.game_object().set_active(false);
    // The id 0 means not started. Calling story only creates the coroutine; its body has not run,
    // so the log stays empty.
    EXPECT_EQ(r.start_routine(r.story("x")), 0u);
    EXPECT_TRUE(log.empty());
}

TEST_F(Routines, WaitUntilAndRealtimeWaits) {
    bool flag = false;
    int resumed_at = -1, realtime_at = -1;
    struct R : engine::Behaviour {};
    auto& r = t.scene().create("r").add_component<R>();
    // The lambda captures nothing and takes references as parameters, which are kept in the
    // coroutine. Captures would live in the lambda object, a temporary gone after this statement,
    // while the routine runs on.
    r.start_routine([](bool& f, int& out) -> Routine {
        co_await engine::wait_until([&f] { return f; });
        out = static_cast<int>(engine::time().frame_count());
    }(flag, resumed_at));
    r.start_routine([](int& out) -> Routine {
        co_await engine::wait_realtime(0.25);
        out = static_cast<int>(engine::time().frame_count());
    }(realtime_at));
    t.engine.time().time_scale = 0.0f;  // game time stops, real time runs on
    t.frames(3);
    // Set after frame 3, so the condition is first seen true in frame 4.
    flag = true;
    t.frames(20);
    EXPECT_EQ(resumed_at, 4);
    // 0.25 s of real time is 15 frames, unaffected by the zero time scale.
    EXPECT_EQ(realtime_at, 15);
}
