#include <gtest/gtest.h>

#include "game/core/PrefManager.h"
#include "game/core/Utility.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using BoardInterruption = BoardScene;

// A panel (the offline notice) closes the gate in the middle of a drag.
TEST_F(BoardInterruption, DragCutOffByTheClosingGateGoesHomeAndALaterPressMovesNothing) {
    load();  // a fresh profile: one monster in slot 12
    add_hud();
    press(12);
    slide_to(6);
    ASSERT_GT(glm::length(holder_position(12) - anchor(12)), 0.5f) << "the monster is in the air";
    profile().SetRunGameStatus(false);
    frames(1);
    EXPECT_LT(glm::length(holder_position(12) - anchor(12)), 1e-3f) << "it went home";
    EXPECT_FALSE(board().can_move);

    release();
    profile().SetRunGameStatus(true);
    drag({3, 4});  // presses on empty cells
    EXPECT_EQ(at(12), "m1");
    EXPECT_EQ(at(3), "-");
    EXPECT_EQ(at(4), "-");
    EXPECT_EQ(stored_monster(12), 1);
}

// The game may be quit during the close-up: the stored board then still holds both creatures and the merge
// is done again at the next start. The count and the unlock must therefore come with the board's save.
TEST_F(BoardInterruption, MergeIsCountedAndItsLevelUnlockedInTheFrameTheBoardIsSaved) {
    load();
    board().add_monster_to_scene(0, 1);
    board().save_details_cadres();
    add_hud();
    drag({12, 0});
    int frames_run = 0;
    while (stored_monster(0) != 2 && frames_run < 600) {
        EXPECT_EQ(PrefManager::GetInt(Utility::MERGE_MONSTER), 0) << "counted before the board was saved";
        EXPECT_EQ(profile().get_count_active_monster(), 1) << "unlocked before the board was saved";
        frames(1);
        ++frames_run;
    }
    ASSERT_EQ(stored_monster(0), 2);
    EXPECT_EQ(PrefManager::GetInt(Utility::MERGE_MONSTER), 1);
    EXPECT_EQ(profile().get_count_active_monster(), 2);
}

}  // namespace
