/*
 * Steps a test engine frame by frame and checks what tweens have done to an object or a plain
 * variable by an exact frame. A frame lasts a sixtieth of a second, so a tween of half a second
 * ends on frame 30, and the expected numbers follow from that. The engine's tween manager owns and
 * advances the tweens; tests configure them through references and follow their end through weak
 * pointers, callbacks and the manager's count. Sequences, loops, kills, eases and routines waiting
 * for a tween are all checked on this same clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestEngine.h"

using engine::LoopType;
using engine::Tween;
namespace tween = engine::tween;
using Log = std::vector<std::string>;

namespace {

// A tween reference is for configuring it: the manager drops a finished tween, so tests watch it by weak().
bool playing(const std::weak_ptr<engine::TweenState>& tween) {
    // False both when the manager has already dropped the tween and when it still holds one that
    // has ended.
    auto state = tween.lock();
    return state && state->is_alive();
}

// Gives text such as "moved@30". The fixture builds a new engine for each test, so the number
// counts from the start of that test.
std::string at_frame(const std::string& tag) { return tag + "@" + std::to_string(engine::time().frame_count()); }

class Tweens : public ::testing::Test {
protected:
    // Must be declared before box, which is created in this engine's scene.
    TestEngine t;
    engine::GameObject& box = t.scene().create("box");
    engine::TweenManager& manager() { return t.engine.tweens(); }
};

}  // namespace

TEST_F(Tweens, MoveReachesItsEndOnTheLastFrameAndIsHalfwayAtHalfTime) {
    auto& parent = t.scene().create("parent");
    parent.transform.set_local_position({10.0f, 0.0f, 0.0f});
    box.set_parent(&parent, false);
    // The target is a world position. The box starts at its parent's x of 10, so halfway is 10 + 6
    // / 2 = 13 and the local x ends at 16 - 10 = 6.
    auto move = tween::move(box, {16.0f, 0.0f, 0.0f}, 1.0f).set_ease("Linear").weak();

    t.frames(29);
    EXPECT_LT(box.transform.position().x, 13.0f);
    t.frames(1);
    EXPECT_NEAR(box.transform.position().x, 13.0f, 1e-4f);
    t.frames(29);
    // After 59 of 60 frames the tween must still be running; the next frame both reaches the end
    // and finishes it.
    EXPECT_TRUE(playing(move));
    EXPECT_LT(box.transform.position().x, 16.0f);
    t.frames(1);
    EXPECT_FALSE(playing(move));
    EXPECT_FLOAT_EQ(box.transform.position().x, 16.0f);  // world position: the parent's offset is kept
    EXPECT_FLOAT_EQ(box.transform.local_position().x, 6.0f);
}

TEST_F(Tweens, DefaultEaseIsOutQuad) {
    float v = 0.0f;
    tween::value(box, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; });
    t.frames(30);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(v, 0.75f, 1e-4f);
}

TEST_F(Tweens, DelayHoldsTheStartAndReadsTheStartValueWhenItEnds) {
    tween::move_local(box, {4.0f, 0.0f, 0.0f}, 0.5f).set_ease("Linear").set_delay(0.5f);
    t.frames(10);
    box.transform.set_local_position({2.0f, 0.0f, 0.0f});  // moved during the delay: the tween starts from here
    // Frame 30 is the end of the delay, with the box still at 2. Fifteen frames later it is
    // halfway from 2 to 4, at 3; had the start been read on creation, it would be at 2.
    t.frames(20);
    EXPECT_FLOAT_EQ(box.transform.local_position().x, 2.0f);
    t.frames(15);
    EXPECT_NEAR(box.transform.local_position().x, 3.0f, 1e-4f);
    t.frames(15);
    EXPECT_FLOAT_EQ(box.transform.local_position().x, 4.0f);
    EXPECT_EQ(manager().active_count(), 0u);
}

TEST_F(Tweens, EndlessYoyoPulsesUntilKilledByIdAndLeavesTheScaleWhereItWas) {
    // One loop is 30 frames and Yoyo runs each second one backwards, so a full pulse takes 60.
    // Frame 45 is halfway back at 1.05, and frame 600 ends the twentieth loop, back at 1.0.
    tween::scale(box, 1.1f, 0.5f).set_ease("Linear").set_loops(-1, LoopType::Yoyo).set_id("pulse");
    const struct {
        int frame;
        float scale;
    } pulse[] = {{15, 1.05f}, {30, 1.1f}, {45, 1.05f}, {60, 1.0f}, {75, 1.05f}, {90, 1.1f}, {600, 1.0f}};
    int frame = 0;
    for (const auto& c : pulse) {
        // The table holds absolute frames, so just the difference is run: from 90 to 600 that is
        // 510 frames.
        t.frames(c.frame - frame);
        frame = c.frame;
        EXPECT_NEAR(box.transform.local_scale().x, c.scale, 1e-4f) << "frame " << c.frame;
        EXPECT_NEAR(box.transform.local_scale().z, c.scale, 1e-4f) << "frame " << c.frame;
    }
    t.frames(10);
    // Ten frames into a pulse, so a kill that jumped to the start or the end of the loop would
    // show in the scale.
    const float at_kill = box.transform.local_scale().x;
    EXPECT_TRUE(manager().is_tweening("pulse"));
    // kill returns how many tweens it ended, hence 1 now and 0 when the id is no longer in use.
    EXPECT_EQ(manager().kill("pulse"), 1);
    EXPECT_FALSE(manager().is_tweening("pulse"));
    t.frames(20);
    EXPECT_FLOAT_EQ(box.transform.local_scale().x, at_kill);
    EXPECT_EQ(manager().active_count(), 0u);
    EXPECT_EQ(manager().kill("pulse"), 0);
}

TEST_F(Tweens, LoopsPlayTheirCountAndCompleteOnce) {
    const struct {
        LoopType type;
        // The value on frame 15, three frames into the second loop of 12. Restart gives 3 / 12 =
        // 0.25, Yoyo comes back from 1 to 0.75, and Incremental goes on from 1 to 1.25.
        float second_loop_quarter;
        float end;
    } cases[] = {
        {LoopType::Restart, 0.25f, 1.0f},
        {LoopType::Yoyo, 0.75f, 0.0f},
        {LoopType::Incremental, 1.25f, 2.0f},
    };
    for (const auto& c : cases) {
        float v = -1.0f;
        int completed = 0;
        auto loop = tween::value(box, 0.0f, 1.0f, 0.2f, [&](float x) { v = x; })
                        .set_ease("Linear")
                        .set_loops(2, c.type)
                        .on_complete([&] { ++completed; })
                        .weak();
        t.frames(15);  // 12 frames a loop
        EXPECT_NEAR(v, c.second_loop_quarter, 1e-4f) << static_cast<int>(c.type);
        // Frame 23 is one short of the end of both loops. No completion yet shows that the end of
        // the first loop did not count as one.
        t.frames(8);
        EXPECT_TRUE(playing(loop));
        EXPECT_EQ(completed, 0);
        t.frames(1);
        EXPECT_FALSE(playing(loop));
        EXPECT_FLOAT_EQ(v, c.end) << static_cast<int>(c.type);
        // Runs on past the end to show that neither the callback nor the setter is called again.
        t.frames(30);
        EXPECT_EQ(completed, 1);
        EXPECT_FLOAT_EQ(v, c.end);
    }
}

TEST_F(Tweens, KillCompletesOnlyWhenAskedAndNeverForEndlessLoops) {
    const struct {
        bool complete;
        int loops;
        bool at_end;
    } cases[] = {{true, 1, true}, {false, 1, false}, {true, -1, false}};
    // A kill that completes sets the end value and fires the callback. An endless tween has no end
    // to jump to, so it stops where it is even when completion is asked for.
    for (const auto& c : cases) {
        float v = 0.0f;
        int completed = 0;
        Tween& tw = tween::value(box, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; })
                        .set_loops(c.loops)
                        .on_complete([&] { ++completed; });
        t.frames(10);
        const float before = v;
        // Taken before the kill, since the reference must not be used once the manager has let the
        // tween go.
        auto state = tw.weak();
        tw.kill(c.complete);
        EXPECT_FALSE(playing(state));
        t.frames(60);
        EXPECT_EQ(completed, c.at_end ? 1 : 0) << c.complete << " " << c.loops;
        EXPECT_FLOAT_EQ(v, c.at_end ? 1.0f : before);
    }
}

TEST_F(Tweens, TweenDiesSilentlyWithItsTarget) {
    auto& owner = t.scene().create("owner");
    int updates = 0;
    int completed = 0;
    tween::move(box, {5.0f, 0.0f, 0.0f}, 1.0f).on_update([&] { ++updates; }).on_complete([&] { ++completed; });
    tween::sequence(owner)
        .append(tween::scale(box, 3.0f, 0.5f))
        .append_callback([&] { ++completed; });
    t.frames(10);
    EXPECT_EQ(updates, 10);
    // The move and the sequence make two; the scale inside the sequence is not counted by itself.
    EXPECT_EQ(manager().active_count(), 2u);

    // Both objects go, so the free tween loses its target and the sequence its owner. Neither may
    // fire a callback, although both would have been due within the 60 frames run below.
    box.destroy();
    owner.destroy();
    t.frames(1);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(manager().active_count(), 0u);
    t.frames(60);
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, SequencePlaysStepsInOrderWithIntervalsCallbacksAndJoins) {
    Log log;
    float joined = 0.0f;
    // The move takes frames 1 to 30, the pause lasts to 45, the callback takes no time and the
    // scale ends on 75. The joined value starts together with the scale and adds nothing to the
    // length: 0.5 + 0.25 + 0.5 = 1.25 seconds.
    engine::Sequence& seq = tween::sequence(box);
    seq.append(tween::move_local(box, {6.0f, 0.0f, 0.0f}, 0.5f).set_ease("Linear").on_complete([&] {
           log.push_back(at_frame("moved"));
       }))
        .append_interval(0.25f)
        .append_callback([&] { log.push_back(at_frame("callback")); })
        .append(tween::scale(box, 2.0f, 0.5f).set_ease("Linear"))
        .join(tween::value(box, 0.0f, 1.0f, 0.25f, [&](float x) { joined = x; }).set_ease("Linear"));
    seq.on_complete([&] { log.push_back(at_frame("sequence")); });
    EXPECT_EQ(manager().active_count(), 1u);  // the children belong to the sequence now
    EXPECT_FLOAT_EQ(seq.duration(), 1.25f);

    t.frames(15);
    EXPECT_NEAR(box.transform.local_position().x, 3.0f, 1e-4f);
    // Frame 60 is 15 frames into the last step: the scale is halfway at 1.5, while the joined
    // tween of 15 frames is done.
    t.frames(45);
    EXPECT_EQ(log, (Log{"moved@30", "callback@45"}));
    EXPECT_NEAR(box.transform.local_scale().x, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(joined, 1.0f);
    t.frames(15);
    EXPECT_EQ(log, (Log{"moved@30", "callback@45", "sequence@75"}));
    EXPECT_FLOAT_EQ(box.transform.local_scale().x, 2.0f);
    EXPECT_EQ(manager().active_count(), 0u);
}

TEST_F(Tweens, SequenceLoopsAsAWhole) {
    const struct {
        LoopType type;
        // A pass takes 60 frames, so frame 70 is 10 into the second. Restart has moved 10 / 30 of
        // the way to 6, giving 2, with the scale back at 1. Yoyo has its play head at 50, where
        // the move is complete and the scale is 1 + 20 / 30 = 5 / 3.
        glm::vec2 at_frame_70;  // x, scale
        glm::vec2 end;
        int callbacks;  // callbacks fire as the play head passes them going forward
    } cases[] = {
        {LoopType::Restart, {2.0f, 1.0f}, {6.0f, 2.0f}, 2},  // the restart puts the scale back before it replays
        {LoopType::Yoyo, {6.0f, 5.0f / 3.0f}, {0.0f, 1.0f}, 1},
    };
    for (const auto& c : cases) {
        // The cases share one box, so each must begin from the same place and scale.
        box.transform.set_local_position(glm::vec3(0.0f));
        box.transform.set_local_scale(glm::vec3(1.0f));
        int callbacks = 0;
        tween::sequence(box)
            .append(tween::move_local(box, {6.0f, 0.0f, 0.0f}, 0.5f).set_ease("Linear"))
            .append_callback([&] { ++callbacks; })
            .append(tween::scale(box, 2.0f, 0.5f).set_ease("Linear"))
            .set_loops(2, c.type);
        t.frames(70);
        EXPECT_NEAR(box.transform.local_position().x, c.at_frame_70.x, 1e-4f) << static_cast<int>(c.type);
        EXPECT_NEAR(box.transform.local_scale().x, c.at_frame_70.y, 1e-4f) << static_cast<int>(c.type);
        t.frames(50);
        EXPECT_FLOAT_EQ(box.transform.local_position().x, c.end.x);
        EXPECT_FLOAT_EQ(box.transform.local_scale().x, c.end.y);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(manager().active_count(), 0u);
    }
}

TEST_F(Tweens, UnscaledTweenRunsWhileTheGameIsPaused) {
    auto& other = t.scene().create("other");
    tween::move_local(box, {1.0f, 0.0f, 0.0f}, 1.0f).set_unscaled();
    Tween& scaled = tween::move_local(other, {1.0f, 0.0f, 0.0f}, 1.0f);
    // Stops scaled time for the whole engine. The unscaled tween still finishes in 60 frames,
    // while the other stays at its start and alive.
    t.engine.time().time_scale = 0.0f;
    t.frames(60);
    EXPECT_FLOAT_EQ(box.transform.local_position().x, 1.0f);
    EXPECT_FLOAT_EQ(other.transform.local_position().x, 0.0f);
    EXPECT_TRUE(scaled.is_alive());
}

TEST_F(Tweens, CallbacksMayCreateAndKillTweensMidPass) {
    float created = 0.0f;
    int killed_updates = 0;
    // Lasts 6 frames, so its callback runs in the middle of the manager's pass on frame 6, before
    // the victim, which was created later, gets its turn.
    tween::value(box, 0.0f, 1.0f, 0.1f, [](float) {}).on_complete([&] {
        for (int i = 0; i < 8; ++i) tween::value(box, 0.0f, 1.0f, 0.1f, [&](float x) { created = x; });
        manager().kill("victim");
    });
    tween::value(box, 0.0f, 1.0f, 1.0f, [](float) {}).set_id("victim").on_update([&] { ++killed_updates; });
    t.frames(6);
    EXPECT_EQ(killed_updates, 5);  // killed on frame 6 before its turn in the pass: it does not step again
    EXPECT_FLOAT_EQ(created, 0.0f);  // the new tween starts next frame
    EXPECT_FALSE(manager().is_tweening("victim"));
    // Frame 12: the tweens created on frame 6 took their first step on frame 7 and have now played
    // their 6 frames.
    t.frames(6);
    EXPECT_FLOAT_EQ(created, 1.0f);
    EXPECT_EQ(killed_updates, 5);
    EXPECT_EQ(manager().active_count(), 0u);
}

TEST(Ease, NamesMapToCurvesThatStartAtZeroAndEndAtOne) {
    const char* names[] = {"Linear",    "InSine",     "OutSine",      "InOutSine", "InQuad",    "OutQuad",
                           "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",  "OutQuart",
                           "InOutQuart", "InQuint",   "OutQuint",     "InOutQuint", "InExpo",   "OutExpo",
                           "InOutExpo", "InCirc",     "OutCirc",      "InOutCirc", "InElastic", "OutElastic",
                           "InOutElastic", "InBack",  "OutBack",      "InOutBack", "InBounce",  "OutBounce",
                           "InOutBounce"};
    for (const char* name : names) {
        auto ease = engine::ease_by_name(name);
        ASSERT_TRUE(ease.has_value()) << name;
        EXPECT_NEAR((*ease)(0.0f), 0.0f, 1e-6f) << name;
        EXPECT_NEAR((*ease)(1.0f), 1.0f, 1e-6f) << name;
    }
    // Names must match exactly, including case and length; anything else gives no ease, not a
    // default one.
    for (const char* unknown : {"", "outBounce", "OutBounceX", "Flash"})
        EXPECT_FALSE(engine::ease_by_name(unknown).has_value()) << unknown;

    // Points inside the curves, since the ends alone cannot tell one ease from another. InOutCubic
    // at a quarter is 4 * 0.25 * 0.25 * 0.25 = 0.0625.
    const struct {
        const char* name;
        float t;
        float expected;
    } points[] = {{"Linear", 0.5f, 0.5f}, {"InQuad", 0.5f, 0.25f}, {"OutQuad", 0.5f, 0.75f},
                  {"InOutCubic", 0.25f, 0.0625f}, {"OutBounce", 0.5f, 0.765625f}};
    for (const auto& p : points) EXPECT_NEAR((*engine::ease_by_name(p.name))(p.t), p.expected, 1e-5f) << p.name;
}

TEST_F(Tweens, OvershootingEasesPassThroughAndUnknownEaseKeepsTheCurrentOne) {
    const struct {
        const char* ease;
        bool above;
    } cases[] = {{"OutBack", true}, {"OutElastic", true}, {"InBack", false}};
    for (const auto& c : cases) {
        // The extremes are gathered over all frames, because an overshooting ease still ends on 1
        // and its last value would show nothing.
        float lowest = 0.0f, highest = 0.0f;
        tween::value(box, 0.0f, 1.0f, 0.5f, [&](float x) {
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }).set_ease(c.ease);
        t.frames(30);
        if (c.above)
            EXPECT_GT(highest, 1.05f) << c.ease;
        else
            EXPECT_LT(lowest, -0.05f) << c.ease;
    }
    float v = 0.0f;
    // The unknown name must leave Linear in place, which gives 0.5 at half time. Falling back to
    // the default OutQuad would give 0.75.
    tween::value(box, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).set_ease("Linear").set_ease("Bouncy");
    t.frames(30);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
}

namespace {
// Writes down the frame on which a waiting routine goes on. log has to be set before that happens,
// and the Log must outlive the routine.
struct TweenWaiter : engine::Behaviour {
    Log* log = nullptr;
    // Takes the weak pointer by value, so the coroutine keeps its own copy after the temporary
    // passed by the caller is gone.
    engine::Routine await(std::weak_ptr<engine::TweenState> tween) {
        co_await engine::wait_tween(tween);
        log->push_back(at_frame("resumed"));
    }
};
}  // namespace

TEST_F(Tweens, RoutineAwaitingATweenResumesTheFrameAfterItEnds) {
    Log log;
    auto& waiter = box.add_component<TweenWaiter>();
    waiter.log = &log;
    Tween& finishing = tween::move_local(box, {1.0f, 0.0f, 0.0f}, 0.5f);
    Tween& killed = tween::scale(box, 2.0f, 1.0f);
    waiter.start_routine(waiter.await(finishing.weak()));
    waiter.start_routine(waiter.await(killed.weak()));
    t.frames(10);
    // Killed between frames 10 and 11, so its waiter goes on in frame 11. The other tween ends in
    // frame 30 and its waiter goes on in 31, which is why the log still has one entry after frame
    // 30.
    killed.kill();
    t.frames(20);
    EXPECT_EQ(log, (Log{"resumed@11"}));
    t.frames(1);
    EXPECT_EQ(log, (Log{"resumed@11", "resumed@31"}));
}
