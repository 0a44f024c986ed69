/*
 * Drives the HUD's random reward offer by calling ShowHotRewardRandom directly, with an argument
 * that lets the roll pass, so that only the other conditions decide. Those are the coins, the
 * tutorial and HasHotRewardShown, which stays set once an offer has appeared. The offer may belong
 * to either family, so the tests first ask which button is up and then follow that one through its
 * countdown or its ad.
 */
#include <gtest/gtest.h>

#include "game/core/GameRandom.h"
#include "tests/game/hud/HudGame.h"

namespace {

// The main scene past the tutorial, hot rewards allowed, a board with room.
struct HotRewardGame : HudGame {
    explicit HotRewardGame(int coins, int level_index = 2) {
        // Must be set before play(), which otherwise marks the reward as already shown once the
        // scene has loaded.
        allow_hot_rewards = true;
        play(coins, level_index, {{0, 'm', 1}});
    }
    bool hot_shown(bool warriors) {
        return shown(warriors ? hud().hotRewardWarriorBtn : hud().hotRewardMonsterBtn);
    }
    bool any_hot_shown() { return hot_shown(true) || hot_shown(false); }
};

}  // namespace

TEST(HudHotReward, APlayerWhoCanAffordBothGetsNoneAndALaterRollMayStillShowOne) {
    HotRewardGame game(1000);
    for (int roll = 0; roll < 20; ++roll) game.hud().ShowHotRewardRandom(101);  // a roll that always passes
    EXPECT_FALSE(game.any_hot_shown());
    EXPECT_FALSE(game.hud().HasHotRewardShown);
    // With no coins left neither family is affordable. The earlier refusals left HasHotRewardShown
    // false, so this roll can still succeed.
    PrefManager::SetInt("coin", 0);
    game.hud().ShowHotRewardRandom(101);
    EXPECT_TRUE(game.hud().HasHotRewardShown);
    EXPECT_TRUE(game.any_hot_shown());
}

TEST(HudHotReward, BeforeTheTutorialIsDoneNoneIsShown) {
    HotRewardGame game(0, 0);  // level 1 of a fresh profile
    ASSERT_FALSE(game.profile().HasDoneTutorial());
    for (int roll = 0; roll < 20; ++roll) game.hud().ShowHotRewardRandom(101);
    EXPECT_FALSE(game.hud().HasHotRewardShown);
    EXPECT_FALSE(game.any_hot_shown());
}

TEST(HudHotReward, ShownOnceAnAttemptItDrainsForTenSecondsThenGivesTheBuyButtonBack) {
    HotRewardGame game(0);
    // Loading the scene may already have rolled an offer. Clearing the flag and both buttons makes
    // the next roll the one under test, with its countdown starting here.
    game.hud().HasHotRewardShown = false;
    game.hud().SetActiveHotRewardWarriorBtn(false);
    game.hud().SetActiveHotRewardMonsterBtn(false);
    game.hud().ShowHotRewardRandom(101);
    ASSERT_TRUE(game.any_hot_shown());
    const bool warriors = game.hot_shown(true);
    UiManager& hud = game.hud();
    EXPECT_FALSE(HudGame::shown(warriors ? hud.btn_warrior_ads : hud.btn_monster_ads));  // it stands in their place
    engine::Image& ring = *(warriors ? hud.hotRewardWarriorDurationImg : hud.hotRewardMonsterDurationImg);
    game.seconds(5);
    // Five of the ten seconds leave half the ring; the tolerance of 0.05 is worth half a second.
    EXPECT_NEAR(ring.fill_amount, 0.5f, 0.05f);
    game.hud().ShowHotRewardRandom(101);  // a second roll in the same attempt shows nothing new
    EXPECT_EQ(game.hot_shown(!warriors), false);
    // 5 + 5.2 = 10.2 seconds, just past the end of the countdown.
    game.seconds(5.2);
    EXPECT_FALSE(game.any_hot_shown());
    EXPECT_TRUE(HudGame::shown(warriors ? hud.btn_warrior_ads : hud.btn_monster_ads));
}

TEST(HudHotReward, AWatchedAdPlacesFourCreaturesOfItsFamily) {
    HotRewardGame game(0);
    // The ad has to be ready before the offer is tapped, and waiting for it first keeps the wait
    // out of the offer's ten seconds.
    ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));
    game.hud().HasHotRewardShown = false;
    game.hud().SetActiveHotRewardWarriorBtn(false);
    game.hud().SetActiveHotRewardMonsterBtn(false);
    PrefManager::SetInt("coin", 0);
    game.hud().ShowHotRewardRandom(101);
    const bool warriors = game.hot_shown(true);
    const char family = warriors ? 'w' : 'm';
    // The board starts with one monster, so the count is compared with what stood before: 1
    // becomes 5 for monsters, 0 becomes 4 for warriors.
    const int before = game.creatures(family);
    const int bought = game.hud().CharactersBoughtCount();
    game.tap(warriors ? "hotRewardWarriorBtn" : "hotRewardMonsterBtn");
    ASSERT_TRUE(game.run_until([&] { return game.creatures(family) == before + 4; }, 12.0));
    EXPECT_EQ(game.hud().CharactersBoughtCount(), bought + 4);
    EXPECT_EQ(game.events("qor_reward_complete").size(), 1u);
    EXPECT_EQ(HudGame::text(game.events("qor_reward_complete")[0], 0), warriors ? "hot_brazzon" : "hot_wumple");
}
