/*
 * Registers small scenes and checks what load_scene_async does to the current one. A load is
 * requested first and carried out when a frame runs, and the returned object's is_done tells the
 * two apart. The log shows the order in which old objects go and new ones wake.
 */
#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

using Log = std::vector<std::string>;

TEST(SceneLoad, SwapHappensOnALaterFrameDestroysOldObjectsAndKeepsPersistentOnes) {
    Log log;  // outlives the engine, whose teardown still logs
    TestEngine t;
    t.engine.register_scene(0, "first", [&](engine::Scene& s) {
        s.create("old").add_component<LoggingBehaviour>(log, "old");
        auto& keeper = s.create("keeper");
        keeper.add_component<LoggingBehaviour>(log, "keeper");
    });
    t.engine.register_scene(1, "second", [&](engine::Scene& s) { s.create("new").add_component<LoggingBehaviour>(log, "new"); });
    t.engine.load_scene_now(0);
    engine::GameObject* keeper = t.scene().find("keeper");
    // Moves the object to the persistent scene without recreating it, so the pointer taken above
    // stays valid through the swap.
    t.engine.dont_destroy_on_load(*keeper);
    engine::Handle<engine::GameObject> old = t.scene().find("old");
    // Lets the first scene's objects get through Start and Update, so that after the clear the log
    // holds just the swap.
    t.frames(1);
    log.clear();

    auto load = t.engine.load_scene_async("second");
    EXPECT_FALSE(load->is_done);
    EXPECT_EQ(t.scene().name(), "first");
    t.frames(1);
    EXPECT_TRUE(load->is_done);
    EXPECT_EQ(t.scene().name(), "second");
    EXPECT_EQ(t.scene().build_index(), 1);
    EXPECT_FALSE(old);
    EXPECT_EQ(t.engine.persistent_scene().find("keeper"), keeper);
    // The old object gets no Update in this frame, while the new one gets Start and Update: the
    // swap comes before the updates.
    const Log expected{"old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable", "new.Start", "new.Update"};
    // The keeper goes on logging its own updates, which are no part of the order checked here.
    Log without_keeper;
    for (auto& line : log)
        if (!line.starts_with("keeper")) without_keeper.push_back(line);
    EXPECT_EQ(without_keeper, expected);
}

TEST(SceneLoad, UnknownSceneIsReportedAndNothingChanges) {
    TestEngine t;
    t.engine.register_scene(0, "only", [](engine::Scene&) {});
    t.engine.load_scene_now(0);
    auto load = t.engine.load_scene_async("missing");
    t.frames(1);
    // The caller still gets an object to ask, but for an unknown name it is not marked done after
    // the frame that would have made the swap.
    EXPECT_FALSE(load->is_done);
    EXPECT_EQ(t.scene().name(), "only");
}
