#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestEngine.h"

using engine::GameObject;
using Log = std::vector<std::string>;

namespace {

// Logs its Updates by name; can run one action from inside its Update.
struct Stepper final : engine::Behaviour {
    Stepper(Log& log, std::string name) : log(log), name(std::move(name)) {}
    void Update() override {
        log.push_back(name);
        if (on_update) std::exchange(on_update, nullptr)();
    }
    Log& log;
    std::string name;
    std::function<void()> on_update;
};

struct Stepping : ::testing::Test {
    Log log;  // outlives the engine
    TestEngine t;
    Stepper& make(const std::string& name) { return t.scene().create(name).add_component<Stepper>(log, name); }
    Log frame() {
        log.clear();
        t.frames(1);
        return log;
    }
};

}  // namespace

TEST_F(Stepping, BehaviourThatComesBackIsSteppedAtItsPlaceInCreationOrder) {
    Stepper& a = make("a");
    Stepper& b = make("b");
    Stepper& c = make("c");
    ASSERT_EQ(frame(), (Log{"a", "b", "c"}));
    b.set_enabled(false);
    c.game_object().set_active(false);
    EXPECT_EQ(frame(), (Log{"a"}));
    c.game_object().set_active(true);
    b.set_enabled(true);
    a.set_enabled(false);
    a.set_enabled(true);  // left and came back before any frame ran
    EXPECT_EQ(frame(), (Log{"a", "b", "c"}));
}

// Objects built later into creation orders kept earlier step where they would have, had
// they been built when the orders were kept; what does not fit the kept run comes last.
TEST_F(Stepping, ObjectsBuiltIntoKeptCreationOrdersStepAtThoseOrders) {
    make("first");
    const auto kept = t.engine.reserve_creation_orders(2);
    make("last");
    frame();
    t.engine.instantiate_in(kept, [&] {
        GameObject& o = t.scene().create("kept");
        o.add_component<Stepper>(log, "kept_1");
        o.add_component<Stepper>(log, "kept_2");
        o.add_component<Stepper>(log, "past_the_run");
    });
    make("made_after");
    EXPECT_EQ(frame(), (Log{"first", "kept_1", "kept_2", "last", "past_the_run", "made_after"}));
}

// What one Update changes for the rest of its own frame: a behaviour further on is stepped,
// one already passed or made during the frame waits for the next frame, a destroyed one is not.
TEST_F(Stepping, ChangesDuringAnUpdateReachOnlyWhatIsStillAhead) {
    Stepper& earlier = make("earlier");
    Stepper& trigger = make("trigger");
    Stepper& later = make("later");
    Stepper& doomed = make("doomed");
    frame();
    earlier.set_enabled(false);
    later.set_enabled(false);
    trigger.on_update = [&] {
        earlier.set_enabled(true);
        later.set_enabled(true);
        doomed.game_object().destroy();
        make("made");
    };
    EXPECT_EQ(frame(), (Log{"trigger", "later"}));
    EXPECT_EQ(frame(), (Log{"earlier", "trigger", "later", "made"}));
}

// Behaviours come and go at random over many frames; every frame steps exactly the live
// ones, in creation order, however the lists were patched and compacted in between, and
// lists them by type.
TEST_F(Stepping, RandomComingsAndGoingsStepExactlyTheLiveOnesInOrder) {
    std::vector<Stepper*> all;
    std::vector<GameObject*> holders;
    for (int i = 0; i < 6; ++i) holders.push_back(&t.scene().create("holder" + std::to_string(i)));
    for (int i = 0; i < 60; ++i) {
        const std::string name = std::to_string(i);
        all.push_back(&holders[static_cast<std::size_t>(i % 6)]->add_child(name).add_component<Stepper>(log, name));
    }
    std::vector<bool> destroyed(all.size(), false);
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        for (int change = 0; change < 4; ++change) {
            const std::size_t i = random() % all.size();
            switch (random() % 4) {
                case 0:
                    if (!destroyed[i]) all[i]->set_enabled(!all[i]->enabled());
                    break;
                case 1:
                    if (!destroyed[i]) all[i]->game_object().set_active(!all[i]->game_object().active_self());
                    break;
                case 2: {
                    GameObject& holder = *holders[random() % holders.size()];
                    holder.set_active(!holder.active_self());
                    break;
                }
                default:
                    if (!destroyed[i] && random() % 8 == 0) {
                        all[i]->game_object().destroy();
                        destroyed[i] = true;
                    }
            }
        }
        Log expected;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (!destroyed[i] && all[i]->is_active_and_enabled()) expected.push_back(all[i]->name);
        ASSERT_EQ(frame(), expected) << "round " << round;
        Log listed;  // the engine's list of live behaviours by type follows the same comings and goings
        t.engine.for_each_live_behaviour_of_type<Stepper>([&](const Stepper& s) { listed.push_back(s.name); });
        ASSERT_EQ(listed, expected) << "round " << round;
    }
}

// A type that takes its Update or its pause call from a base of its own (as every kind of
// button does) is still called; a type with neither is simply not.
TEST_F(Stepping, CallsInheritedFromAGameBaseAreStillMade) {
    struct Base : engine::Behaviour {
        explicit Base(Log& log) : log(log) {}
        void Update() override { log.push_back("update"); }
        void OnApplicationPause(bool paused) override { log.push_back(paused ? "paused" : "back"); }
        Log& log;
    };
    struct Derived final : Base {
        using Base::Base;
    };
    struct Quiet final : engine::Behaviour {};
    t.scene().create("quiet").add_component<Quiet>();
    t.scene().create("derived").add_component<Derived>(log);
    EXPECT_EQ(frame(), (Log{"update"}));
    t.engine.set_application_paused(true);
    EXPECT_EQ(log.back(), "paused");
}
