/*
 * Checks the chests that open at cup totals and pay gems: their states and pictures, the single
 * payment, the preview of a locked chest and what survives a restart. The tests write total_cup
 * straight into the preferences, open the daily-task panel and tap chests by object name. Claims
 * are then checked both in the stored keys and on screen.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/art/IconArt.h"
#include "tests/game/daily/DailyGame.h"

namespace {

// Takes every stored setting, so comparing two snapshots reveals a write to any key, not only to
// the expected ones.
std::vector<engine::SettingEntry> profile_now(DailyGame& game) { return game.t.engine.settings().all(); }

const engine::Image& picture(const engine::Handle<engine::GameObject>& o) { return *o->get_component<engine::Image>(); }

}  // namespace

TEST(CupChest, OpensAtExactlyItsThresholdAndPaysItsGemsOnce) {
    DailyGame game;
    game.begin("2026-03-01T09:00:00");
    // 99 is one cup short of chest 1 and 100 is exactly enough, so the pair pins the comparison as
    // "at least".
    PrefManager::SetInt("total_cup", 99);
    game.open_panel();
    EXPECT_EQ(game.chest(1).status, ChestManager::Locked);
    EXPECT_EQ(picture(game.chest(1).closedChest).color, ChestManager::LockedTint);
    game.tap("btn_close_daily_task");
    PrefManager::SetInt("total_cup", 100);
    game.open_panel();
    ChestManager& chest = game.chest(1);
    EXPECT_EQ(chest.status, ChestManager::Ready);
    EXPECT_EQ(game.chest(2).status, ChestManager::Locked);
    // Ready stands out from locked; an opened chest is drawn open, not greyed.
    EXPECT_EQ(picture(chest.closedChest).color, glm::vec4(1.0f));
    EXPECT_EQ(picture(game.chest(2).closedChest).color, ChestManager::LockedTint);
    EXPECT_NE(picture(chest.openedChest).icon, picture(chest.closedChest).icon);
    // A different name alone would also pass for an icon that cannot be drawn, so IconArt has to
    // know it.
    EXPECT_TRUE(IconArt::knows(picture(chest.openedChest).icon));
    EXPECT_EQ(picture(chest.openedChest).color, glm::vec4(1.0f));

    game.tap("chest_1");
    EXPECT_TRUE(PrefManager::GetBool("claim_chest_1"));
    EXPECT_EQ(game.profile().get_gem(), 10);
    // The claim blocks the button at once, before the gems have landed.
    EXPECT_FALSE(chest.button->interactable);
    EXPECT_FALSE(HudGame::shown(chest.closedChest));
    EXPECT_TRUE(HudGame::shown(chest.openedChest));
    game.land();
    EXPECT_EQ(game.hud().txt_gem->text, "10");
    chest.OnClickClaim();  // reached anyway: nothing more is paid
    game.land();
    EXPECT_EQ(game.profile().get_gem(), 10);
}

TEST(CupChest, PressingALockedChestPreviewsItsGemsAndChangesNothingStored) {
    DailyGame game;
    game.begin("2026-03-01T09:00:00");
    PrefManager::SetInt("total_cup", 120);
    game.open_panel();
    // Anything the panel stores while opening should be in the first snapshot and not be blamed on
    // the tap.
    game.frames(1);
    const auto before = profile_now(game);
    game.tap("chest_3");
    DailyTaskPanel& panel = game.panel();
    EXPECT_TRUE(HudGame::shown(panel.popover));
    EXPECT_TRUE(HudGame::shown(panel.overlay));
    // The popover shows what chest 3 would pay, although 120 cups leave it locked.
    EXPECT_EQ(panel.popoverValue->text, "40");
    EXPECT_EQ(profile_now(game), before);
    game.tap("overlay");
    EXPECT_FALSE(HudGame::shown(panel.popover));
    EXPECT_FALSE(HudGame::shown(panel.overlay));
    EXPECT_EQ(profile_now(game), before);
}

TEST(CupChest, AClaimedChestStaysOpenAfterARestartAndAfterTheWeekStartsOver) {
    DailyGame game;
    game.begin("2026-03-07T09:00:00");
    // 260 cups are enough for chests 1 and 2. Only the second is claimed, which shows that a chest
    // doesn't depend on the one before it.
    PrefManager::SetInt("total_cup", 260);
    game.open_panel();
    game.tap("chest_2");
    game.land();
    game.restart();
    game.open_panel();
    EXPECT_FALSE(game.chest(2).button->interactable);
    EXPECT_TRUE(HudGame::shown(game.chest(2).openedChest));
    EXPECT_EQ(game.chest(1).status, ChestManager::Ready) << "chest 1 was left for later";

    // With seven days counted, the next later date is the eighth and starts the programme over at
    // day 1.
    PrefManager::SetInt("count_day_logined", 7);
    game.at("2026-03-08T09:00:00");
    game.restart();
    EXPECT_EQ(DailyGame::day(), 1);
    EXPECT_TRUE(PrefManager::GetBool("claim_chest_2"));
    EXPECT_EQ(PrefManager::GetInt("total_cup"), 260);
    // The 25 gems are chest 2's alone: chest 1 was never claimed and no restart pays again.
    EXPECT_EQ(game.profile().get_gem(), 25);
}
