#include <gtest/gtest.h>

#include "tests/game/board/BoardFixture.h"

namespace {
using Cell = BoardScene;
}

TEST_F(Cell, ShowsOnlyLevelsOfItsFamily) {
    load_with({});
    Cadre& c = cell(3);
    for (int tp : {0, 21}) {
        c.active_by_type_monster(tp);
        EXPECT_FALSE(c.active_monster) << tp;
    }
    c.active_by_type_warrior(19);
    EXPECT_FALSE(c.active_warrior);
    for (auto& m : c.list_dinosaurs) EXPECT_FALSE(m->active_self());
    c.active_by_type_monster(20);
    EXPECT_TRUE(c.list_dinosaurs[19]->active_self());
    EXPECT_EQ(c.active_monster->game_object().name, "monster_20");
    EXPECT_FALSE(c.has_din) << "showing is not holding: the board sets the flag";
}

TEST_F(Cell, UpgradeOfATopLevelOnlyRunsTheCompletion) {
    load_with({{0, 'm', 20}, {1, 'w', 18}});
    profile().set_count_active_monster(20);
    int completed = 0;
    cell(0).upgrate_level_and_active__monster(20, [&] { ++completed; });
    cell(1).upgrate_level_and_active__warrior(18, [&] { ++completed; });
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(at(0), "m20");
    EXPECT_EQ(at(1), "w18");
    EXPECT_FALSE(cell(0).effect_two->is_playing());
}

TEST_F(Cell, NineteenAtTheUnlockedTopRunsTheCloseUpAndUnlocksTwenty) {
    load_with({{0, 'm', 19}});
    profile().set_count_active_monster(19);
    RecordingHud& hud = add_hud();
    bool completed = false;
    cell(0).upgrate_level_and_active__monster(19, [&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_EQ(at(0), "m19");
    seconds(4.0);
    EXPECT_TRUE(completed);
    EXPECT_EQ(static_cast<int>(cell(0).monster_type), 20);
    EXPECT_TRUE(cell(0).list_dinosaurs[19]->active_self());
    EXPECT_FALSE(cell(0).list_dinosaurs[18]->active_self());
    EXPECT_EQ(profile().get_count_active_monster(), 20);
    EXPECT_EQ(hud.monster_panels, 1);
    EXPECT_TRUE(cell(0).active_monster->canvas_parrent->active_self()) << "its health bar is back";
}

TEST_F(Cell, InChallengeModeANewLevelAppearsAtOnceAndStaysLocked) {
    load_with({{0, 'w', 4}});
    profile().set_count_active_warrior(4);
    Utility::CurGameMode = Utility::GameMode::Challenge;
    bool completed = false;
    cell(0).upgrate_level_and_active__warrior(4, [&] { completed = true; });
    Utility::CurGameMode = Utility::GameMode::Main;
    EXPECT_TRUE(completed);
    EXPECT_EQ(static_cast<int>(cell(0).warrior_type), 5);
    EXPECT_TRUE(cell(0).effect_two->is_playing());
    EXPECT_EQ(profile().get_count_active_warrior(), 4);
}
