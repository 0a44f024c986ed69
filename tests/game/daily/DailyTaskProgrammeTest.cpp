/*
 * Checks how the programme counts days from the local date and what starting over clears or keeps.
 * The date is compared when the main scene starts, so the tests set the clock first and then
 * restart. The count is kept in count_day_logined and the last counted date in
 * key_last_checked_date.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/game/daily/DailyGame.h"

TEST(DailyTaskProgramme, CountsOneDayPerLaterLocalDateAndNothingWhenTheClockGoesBack) {
    DailyGame game;
    game.begin("2026-03-01T09:00:00");
    EXPECT_EQ(DailyGame::day(), 1) << "the first start ever is day 1";
    struct Visit {
        const char* clock;
        int day;
        const char* why;
    };
    // The visits build on one another in one game. Going back to February must leave the stored
    // date alone: if it were overwritten, the return to 1 April would count as a new day and give
    // 3.
    for (const Visit& v : {Visit{"2026-03-01T23:59:00", 1, "the same date again"},
                           Visit{"2026-04-01T00:00:01", 2, "a month later"},
                           Visit{"2026-02-20T08:00:00", 2, "the clock set back"},
                           Visit{"2026-04-01T20:00:00", 2, "back on the stored date"},
                           Visit{"2026-05-01T07:00:00", 3, "another month later"},
                           Visit{"2026-05-09T07:00:00", 4, "a gap of days counts once"}}) {
        game.at(v.clock);
        game.restart();
        EXPECT_EQ(DailyGame::day(), v.day) << v.why << " (" << v.clock << ")";
    }
    // Only the date is kept: the visit at 07:00 is stored as midnight, so the hour of a visit
    // can't affect the next comparison.
    EXPECT_EQ(PrefManager::GetString("key_last_checked_date"), "2026-05-09T00:00:00");
}

TEST(DailyTaskProgramme, AStoredDateThatIsNotADateCountsANewDayAndIsMended) {
    DailyGame game;
    game.begin("2026-03-01T09:00:00");
    // The clock doesn't move in this test, so the step from 1 to 2 comes from the unreadable text
    // alone. The second restart then finds a proper date and adds nothing.
    PrefManager::SetString("key_last_checked_date", "next tuesday");
    game.restart();
    EXPECT_EQ(DailyGame::day(), 2);
    EXPECT_EQ(PrefManager::GetString("key_last_checked_date"), "2026-03-01T00:00:00");
    game.restart();
    EXPECT_EQ(DailyGame::day(), 2);
}

TEST(DailyTaskProgramme, TheEighthCountedDateStartsOverKeepingCupsAndChestsAndHidesTheStrip) {
    DailyGame game;
    game.begin("2026-03-07T09:00:00");
    PrefManager::SetInt("count_day_logined", 7);
    // All 42 claims and all five counters are filled, so that a key forgotten by the clearing
    // shows up below.
    for (int day = 1; day <= 7; ++day)
        for (int task = 1; task <= 6; ++task) PrefManager::SetBool(DailyTaskController::ClaimKey(task, day), true);
    for (const char* counter : {"spend_coins", "kill_enemy", "merge_monster", "win_battle", "spend_ruby"})
        PrefManager::SetInt(counter, 999);
    PrefManager::SetInt("total_cup", 480);
    PrefManager::SetBool("claim_chest_1", true);

    game.at("2026-03-08T09:00:00");
    game.restart();
    EXPECT_EQ(DailyGame::day(), 1);
    EXPECT_TRUE(PrefManager::GetBool("key_is_done_seventh_day"));
    for (int day = 1; day <= 7; ++day)
        for (int task = 1; task <= 6; ++task) EXPECT_FALSE(DailyTaskController::IsClaimed(task, day)) << task << "/" << day;
    // The totals serve every day, so a leftover 999 would complete the new day 1's tasks at once.
    for (const char* counter : {"spend_coins", "kill_enemy", "merge_monster", "win_battle", "spend_ruby"})
        EXPECT_EQ(PrefManager::GetInt(counter), 0) << counter;
    EXPECT_EQ(PrefManager::GetInt("total_cup"), 480);
    EXPECT_TRUE(PrefManager::GetBool("claim_chest_1"));

    // Looks the list up anew on each call, because a restart builds the scene again.
    const auto list_y = [&game] {
        return game.hud().dailyTaskPanelObj->find("Card/taskContainerObj")->get_component<engine::RectTransform>()->anchored_position.y;
    };
    // Has to be read before the panel opens for the first time, since opening it moves the list.
    const float built_y = list_y();
    game.open_panel();
    DailyTaskPanel& panel = game.panel();
    EXPECT_EQ(panel.currentDay, 1);
    EXPECT_FALSE(HudGame::shown(panel.rewardBonusContainerObj));
    const float strip = panel.rewardBonusContainerObj->get_component<engine::RectTransform>()->size_delta.y;
    EXPECT_EQ(list_y(), built_y - strip) << "the task list takes the strip's room";
    EXPECT_TRUE(HudGame::shown(game.row(1).btnClaim)) << "the visit of the new day 1";
    EXPECT_FALSE(HudGame::shown(game.row(2).btnClaim)) << "progress starts again from 0";

    // The list moves up once a scene; the strip stays hidden in every later scene.
    game.tap("btn_close_daily_task");
    game.open_panel();
    // Opening the panel again in the same scene must not subtract the strip's height a second
    // time.
    EXPECT_EQ(list_y(), built_y - strip);
    game.restart();
    game.open_panel();
    EXPECT_FALSE(HudGame::shown(game.panel().rewardBonusContainerObj));
    // The new scene starts from the built position and moves once, which gives the same place as
    // before.
    EXPECT_EQ(list_y(), built_y - strip);
}
