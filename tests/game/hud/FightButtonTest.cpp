#include <gtest/gtest.h>

#include "game/core/Toast.h"
#include "tests/game/hud/HudGame.h"

namespace {

// A battle with nothing of the player's on the board would never end: the press is refused with a word.
TEST(HudFightButton, PressWithAnEmptyBoardIsRefusedWithAToast) {
    HudGame game;
    game.play(0, 2);  // a board with no creature at all
    game.tap("fightBtn");
    EXPECT_FALSE(game.hud().IsStartedFight());
    EXPECT_EQ(game.profile().StartFightTimes(), 0);
    ASSERT_TRUE(Toast::instance);
    EXPECT_EQ(Toast::instance->showing_message(), UiManager::EmptyBoardMessage);
    EXPECT_TRUE(game.shown(game.hud().fightBtn)) << "the player can buy a creature and press again";
}

}  // namespace
