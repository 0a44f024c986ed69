/*
 * Checks the rules of objects and components: when lifecycle calls run, when destruction takes
 * effect, and how lookup and parenting behave. LoggingBehaviour writes lines such as "a.Awake"
 * into a shared log, so comparing the log checks both which calls were made and their order. Some
 * calls run at once inside the method that causes them, others wait for t.frames to step the
 * engine.
 */
#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

using engine::GameObject;
using Log = std::vector<std::string>;

TEST(ObjectModel, LifecycleRunsAwakeEnableStartUpdateInOrder) {
    Log log;  // outlives the engine, whose teardown still logs
    TestEngine t;
    t.scene().create("a").add_component<LoggingBehaviour>(log, "a");
    // No frame has run yet: both calls were made inside add_component.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
    t.frames(2);
    // Start runs once, just before the first Update; the second frame adds an Update alone.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST(ObjectModel, InactiveObjectWakesOnlyWhenActivated) {
    Log log;  // outlives the engine, whose teardown still logs
    TestEngine t;
    GameObject& parent = t.scene().create("parent");
    // Must come before the component is added, or the child would wake inside add_component.
    parent.set_active(false);
    parent.add_child("child").add_component<LoggingBehaviour>(log, "c");
    t.frames(1);
    EXPECT_TRUE(log.empty());
    parent.set_active(true);
    // Activation wakes the child at once, through its parent and without a frame; Start is still
    // to come.
    EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
    parent.set_active(false);
    EXPECT_EQ(log.back(), "c.OnDisable");
}

TEST(ObjectModel, InstantiateDefersAwakeUntilFieldsAreSet) {
    TestEngine t;
    struct Reader : engine::Behaviour {
        int field = 0;
        // Stays -1 if Awake never ran, which tells that case from an Awake that ran too early and
        // saw 0.
        int seen_in_awake = -1;
        void Awake() override { seen_in_awake = field; }
    };
    Reader* reader = nullptr;
    // Awake is held back until the callback returns. With a bare add_component it would run before
    // the next line sets the field.
    t.engine.instantiate([&] {
        reader = &t.scene().create("r").add_component<Reader>();
        reader->field = 7;
    });
    EXPECT_EQ(reader->seen_in_awake, 7);
}

TEST(ObjectModel, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadEmpty) {
    Log log;  // outlives the engine, whose teardown still logs
    TestEngine t;
    GameObject& o = t.scene().create("o");
    auto& b = o.add_component<LoggingBehaviour>(log, "o");
    // Handles turn empty when their target goes, while the references o and b dangle after the
    // frame and must not be used then.
    engine::Handle<GameObject> handle = &o;
    engine::Handle<LoggingBehaviour> behaviour = &b;
    struct Destroyer : engine::Behaviour {
        engine::Handle<GameObject> target;
        bool target_alive_after_destroy = false;
        void Update() override {
            // Once the object is gone the handle reads empty, so a further Update would do
            // nothing.
            if (!target) return;
            target->destroy();
            target_alive_after_destroy = static_cast<bool>(target);
        }
    };
    auto& d = t.scene().create("d").add_component<Destroyer>();
    d.target = handle;
    t.frames(1);
    EXPECT_TRUE(d.target_alive_after_destroy);  // still there until the frame ends
    EXPECT_FALSE(handle);
    EXPECT_FALSE(behaviour);
    EXPECT_EQ(log.back(), "o.OnDestroy");
    EXPECT_EQ(log[log.size() - 2], "o.OnDisable");
}

TEST(ObjectModel, DisabledBehaviourIsNotUpdatedButStaysAwake) {
    Log log;  // outlives the engine, whose teardown still logs
    TestEngine t;
    auto& b = t.scene().create("a").add_component<LoggingBehaviour>(log, "a");
    // Disabled before any frame has run, so neither Start nor Update appears in the log.
    b.set_enabled(false);
    t.frames(1);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable"}));
}

TEST(ObjectModel, FindByPathAndComponentsInChildren) {
    TestEngine t;
    GameObject& root = t.scene().create("root");
    GameObject& leaf = root.add_child("mid").add_child("leaf");
    struct Marker : engine::Component {};
    leaf.add_component<Marker>();
    // A path given to the scene begins with the root object's name; one given to an object starts
    // below that object.
    EXPECT_EQ(t.scene().find("root/mid/leaf"), &leaf);
    EXPECT_EQ(root.find("mid/nothing"), nullptr);
    EXPECT_NE(root.get_component_in_children<Marker>(), nullptr);
    leaf.set_active(false);
    // Inactive objects are skipped unless the call is passed true.
    EXPECT_EQ(root.get_component_in_children<Marker>(), nullptr);
    EXPECT_NE(root.get_component_in_children<Marker>(true), nullptr);
}

TEST(ObjectModel, ReparentKeepsWorldPosition) {
    TestEngine t;
    GameObject& a = t.scene().create("a");
    a.transform.set_local_position({10, 0, 0});
    GameObject& b = t.scene().create("b");
    b.transform.set_local_position({1, 2, 3});
    b.set_parent(&a);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_NEAR(b.transform.position().x, 1.0f, 1e-5f);
    // World x stays 1 under a parent at 10, so local x becomes 1 - 10 = -9.
    EXPECT_NEAR(b.transform.local_position().x, -9.0f, 1e-5f);
}
