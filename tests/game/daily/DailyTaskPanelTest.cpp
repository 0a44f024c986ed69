/*
 * Opens the daily-task panel by tapping through the main scene and checks its rows, day tabs, cup
 * bar, chest and badges against stored counters. Each test starts its own game with begin(), which
 * sets the clock before the scene loads, and where it needs progress writes the counters straight
 * into PrefManager instead of playing for them. Claims go through taps, so the stored profile and
 * what the HUD shows are both checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/content/GameContent.h"
#include "tests/game/daily/DailyGame.h"

namespace {

bool pressable(const engine::Handle<engine::Image>& tab) { return tab->get_component<engine::Button>()->interactable; }

// The coins a task pays and its target on a day of the programme (data/daily_tasks.json).
int coins_of(int task, int day) { return GameContent::get().daily.coins.at(task - 1).at(day - 1); }
// Tasks and days count from 1 but the tables from 0, so target_of(2, 1) reads targets[1][0]; at()
// throws for a task or day outside the table.
int target_of(int task, int day) { return GameContent::get().daily.targets.at(task - 1).at(day - 1); }

}  // namespace

TEST(DailyTaskPanel, AFreshProgrammeOpensOnDayOneWithLaterDaysLockedAndTheVisitClaimable) {
    DailyGame game;
    game.begin("2026-03-01T09:00:00");
    EXPECT_TRUE(game.hud().dailyTaskBtnObj->find("Badge")->active_in_hierarchy())
        << "the visit can be claimed: the button shows its badge";
    game.open_panel();
    DailyTaskPanel& panel = game.panel();
    EXPECT_EQ(panel.currentDay, 1);
    EXPECT_TRUE(pressable(panel.listBtnDay[0]));
    for (int i = 1; i < 7; ++i) EXPECT_FALSE(pressable(panel.listBtnDay[i])) << "day " << i + 1;
    EXPECT_EQ(panel.listBtnDay[0]->color, panel.selected.color);
    EXPECT_EQ(game.row(1).textProgress->text, "1/1");
    EXPECT_TRUE(HudGame::shown(game.row(1).btnClaim));
    EXPECT_EQ(game.row(1).nameTask->text, "Daily Visit");
    // The spending target is read from the content, so retuning it keeps the test valid, while the
    // literal texts around it, such as "Spend 10 Ruby", must be changed along with the data.
    EXPECT_EQ(game.row(2).nameTask->text, "Spend " + std::to_string(target_of(2, 1)) + " Coins");
    EXPECT_EQ(game.row(6).nameTask->text, "Spend 10 Ruby");
    EXPECT_EQ(game.row(2).valueCoin->text, "+" + std::to_string(coins_of(2, 1)));
    EXPECT_FALSE(game.board().game_run) << "an open panel stops the board";
    game.tap("btn_close_daily_task");
    EXPECT_TRUE(game.board().game_run);
    EXPECT_FALSE(HudGame::shown(game.hud().dailyTaskPanelObj));
}

TEST(DailyTaskPanel, ARowIsClaimableFromItsTargetOnAndShowsNoMoreThanTheTarget) {
    struct Case {
        int kills;
        const char* text;
        float fill;
        bool claimable;
    };
    // With a target of 5, 7 kills are cut to "5/5" and a full bar, 5 is just enough, and 2 gives 2
    // / 5 = 0.4 with no claim.
    for (const Case& c : {Case{7, "5/5", 1.0f, true}, Case{5, "5/5", 1.0f, true}, Case{2, "2/5", 0.4f, false},
                          Case{0, "0/5", 0.0f, false}}) {
        DailyGame game;
        game.begin("2026-03-01T09:00:00");
        // Stored before the panel opens, so the checks cover what a row shows on opening rather
        // than a later refresh.
        PrefManager::SetInt("kill_enemy", c.kills);
        game.open_panel();
        TaskItem& row = game.row(3);  // "Kill 5 Enemies" on day 1
        EXPECT_EQ(row.textProgress->text, c.text) << c.kills;
        EXPECT_FLOAT_EQ(row.progress->fill_amount, c.fill) << c.kills;
        EXPECT_EQ(HudGame::shown(row.btnClaim), c.claimable) << c.kills;
        EXPECT_FALSE(HudGame::shown(row.btnClaimed)) << c.kills;
        EXPECT_EQ(game.panel().listBtnDay[0]->game_object().find("Badge")->active_self(), true)
            << "the visit of day 1 is still there to claim";
    }
}

TEST(DailyTaskPanel, ProgressIsOneTotalForEveryDayAndAClaimMarksOnlyTheDayShown) {
    DailyGame game;
    game.begin("2026-03-03T09:00:00");
    // Set by hand, since moving the clock to the 3rd does not by itself make this new profile one
    // that has logged in on three days.
    PrefManager::SetInt("count_day_logined", 3);
    PrefManager::SetInt("kill_enemy", 20);  // day 1 asks 5, day 2 asks 15, day 3 asks 30
    // Chest 1 is locked at 90 cups and ready at 105, so the 15 cups of the claim below are what
    // carry it over its threshold.
    PrefManager::SetInt("total_cup", 90);
    game.open_panel();
    EXPECT_EQ(game.panel().currentDay, 3);
    EXPECT_EQ(game.row(3).textProgress->text, "20/30");
    EXPECT_FALSE(HudGame::shown(game.row(3).btnClaim));
    EXPECT_EQ(game.chest(1).status, ChestManager::Locked);

    game.tap("btn_day2");
    EXPECT_EQ(game.panel().currentDay, 2);
    EXPECT_EQ(game.panel().listBtnDay[1]->color, game.panel().selected.color);
    EXPECT_EQ(game.row(3).textProgress->text, "15/15");
    // Both are taken before the claim because they part ways afterwards: the profile's coins rise
    // at once, the counter's text only when the flight has landed.
    const int coins = game.profile().getcoin();
    const std::string counter = game.hud().txt_mmoney->text;
    game.tap("Task3/btnClaim");
    EXPECT_TRUE(DailyTaskController::IsClaimed(3, 2));
    EXPECT_FALSE(DailyTaskController::IsClaimed(3, 1));
    EXPECT_FALSE(DailyTaskController::IsClaimed(3, 3));
    EXPECT_TRUE(HudGame::shown(game.row(3).btnClaimed));
    EXPECT_FALSE(HudGame::shown(game.row(3).btnClaim));
    EXPECT_EQ(PrefManager::GetInt("total_cup"), 105) << "day 2's cups for the kills";
    EXPECT_EQ(game.panel().totalCup->text, "105");
    EXPECT_EQ(game.chest(1).status, ChestManager::Ready) << "the chest opens while the panel is open";
    EXPECT_EQ(game.profile().getcoin(), coins + coins_of(3, 2)) << "stored at once, so a restart mid-flight loses nothing";
    EXPECT_EQ(game.hud().txt_mmoney->text, counter) << "the coins are still flying";
    game.land();
    EXPECT_EQ(game.hud().txt_mmoney->text, std::to_string(coins + coins_of(3, 2)));

    game.tap("btn_day1");
    // The same 20 kills pass day 1's target of 5, and claiming day 2 left day 1 unclaimed; day 3
    // still lacks 10 of its 30.
    EXPECT_TRUE(HudGame::shown(game.row(3).btnClaim)) << "day 1's kills are another claim";
    game.tap("btn_day3");
    EXPECT_FALSE(HudGame::shown(game.row(3).btnClaim));
}

TEST(DailyTaskPanel, TheCupBarIsFullAtFiveHundredCups) {
    for (const auto& [cups, fill] : {std::pair{0, 0.0f}, std::pair{250, 0.5f}, std::pair{500, 1.0f}, std::pair{700, 1.0f}}) {
        DailyGame game;
        game.begin("2026-03-01T09:00:00");
        PrefManager::SetInt("total_cup", cups);
        game.open_panel();
        // 250 of 500 cups fill half the bar; 700 stops at 1.0, though the text still shows the
        // full 700.
        EXPECT_FLOAT_EQ(game.panel().sliderCup->fill_amount, fill) << cups;
        EXPECT_EQ(game.panel().totalCup->text, std::to_string(cups));
    }
}

TEST(DailyTaskPanel, TheBadgesFollowWhatCanBeClaimed) {
    DailyGame game;
    game.begin("2026-03-02T09:00:00");
    PrefManager::SetInt("count_day_logined", 2);
    // One frame lets the HUD take in the changed day count before its badge is read.
    game.frames(1);
    engine::GameObject& button_badge = *game.hud().dailyTaskBtnObj->find("Badge");
    EXPECT_TRUE(button_badge.active_self());
    game.open_panel();
    // The panel opens on the latest day, so this tap claims day 2; the same button claims day 1
    // only after its tab is chosen.
    game.tap("Task1/btnClaim");  // day 2's visit
    game.tap("btn_day1");
    game.tap("Task1/btnClaim");
    game.seconds(1.1);  // the day tabs look once a second
    EXPECT_FALSE(game.panel().listBtnDay[0]->game_object().find("Badge")->active_self());
    EXPECT_FALSE(game.panel().listBtnDay[1]->game_object().find("Badge")->active_self());
    EXPECT_FALSE(button_badge.active_self()) << "nothing left to claim";
    PrefManager::SetInt("win_battle", 1);  // day 1 asks one win
    game.seconds(1.1);
    EXPECT_TRUE(game.panel().listBtnDay[0]->game_object().find("Badge")->active_self());
    EXPECT_FALSE(game.panel().listBtnDay[1]->game_object().find("Badge")->active_self()) << "day 2 asks three";
    EXPECT_TRUE(button_badge.active_self());
}
