#include <gtest/gtest.h>

#include "game/challenge/ChallengeModeManager.h"
#include "game/core/TimeUtils.h"
#include "game/hud/FlyingCurrency.h"
#include "tests/game/hud/HudGame.h"

namespace {

// Five level-8 monsters in the back row: level 1's lone enemy has no chance.
const std::vector<HudGame::Creature> kStrongBoard = {{10, 'm', 8}, {11, 'm', 8}, {12, 'm', 8}, {13, 'm', 8}, {14, 'm', 8}};

}  // namespace

TEST(HudLevelFlow, StartShowsTheLevelAndBalancesAndLogsTheLevelStart) {
    HudGame game;
    game.play(14500, 6);
    UiManager& hud = game.hud();
    EXPECT_EQ(hud.level_nbr_txt->text, "LEVEL 7/150");
    EXPECT_EQ(hud.txt_mmoney->text, "14500");
    EXPECT_EQ(hud.txt_gem->text, "0");
    EXPECT_EQ(hud.FirstCoin(), 14500);
    EXPECT_EQ(game.texts("qor_level_start", 0), (std::vector<std::string>{"level_7"}));
    EXPECT_EQ(game.texts("qor_load_time", 0), (std::vector<std::string>{"app_open"}));
    EXPECT_EQ(game.texts("qor_load_time", 1), (std::vector<std::string>{"ingame"}));
}

TEST(HudLevelFlow, WinAdvancesTheLevelShowsTheScreenAfterTwoAndAHalfSecondsAndNoThanksLeavesWithTheBattleCoins) {
    HudGame game;
    game.play(50, 0, kStrongBoard);
    UiManager& hud = game.hud();

    game.board().game_run = false;  // a panel has stopped the board: the press is ignored
    hud.btn_fight();
    EXPECT_FALSE(hud.IsStartedFight());
    game.board().game_run = true;
    hud.btn_add_warrior();  // one level-1 warrior for 4 coins joins the fight (the tutorial's purchase)
    game.tap("fightBtn");
    hud.btn_fight();  // a second press changes nothing
    EXPECT_TRUE(hud.IsStartedFight());
    EXPECT_EQ(game.profile().StartFightTimes(), 1);
    EXPECT_FALSE(HudGame::shown(hud.game_control));
    EXPECT_EQ(game.events("qor_first_play_in_session").size(), 1u);

    const std::uint64_t shown_at = game.frame_when([&] { return HudGame::shown(hud.winpanel); }, 90.0);
    ASSERT_NE(shown_at, 0u) << "the battle did not end in a win";
    // The time spent on the win screen counts from the frame it shows: stamped by then.
    EXPECT_GT(TimeUtils::GetActionTime("time_in_win"), 0.0);
    const auto views = game.events("qor_screen_view");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(shown_at - views[0].frame, 150u);  // 2.5 s after the last enemy fell
    EXPECT_EQ(HudGame::text(views[0], 0), "level_1");  // the index now stored: the level just won
    EXPECT_FALSE(HudGame::shown(hud.ingame));
    EXPECT_EQ(game.profile().GetLevel(), 1);
    EXPECT_EQ(PrefManager::GetInt("win_battle"), 1);
    EXPECT_EQ(game.profile().PlayedLevelOneTimesCount(), 1);
    EXPECT_EQ(hud.txt_earning_win->text, "+132");  // the larger price: the warrior's after the purchase

    // Hits paid as they landed.
    const int hits = hud.totalCoinInLevelWithoutReward;
    EXPECT_GT(hits, 0);
    EXPECT_EQ(hud.TotalCoinInLevel(), hits);
    EXPECT_EQ(game.profile().getcoin(), 46 + hits);
    EXPECT_EQ(hud.txt_mmoney->text, std::to_string(46 + hits));

    const auto report = game.events("qor_show_content");
    ASSERT_EQ(report.size(), 38u);
    EXPECT_EQ(HudGame::text(report[7], 3), "wumple_8");
    EXPECT_EQ(HudGame::integer(report[7], 4), 5);
    EXPECT_EQ(HudGame::text(report[20], 3), "brazzon_1");
    EXPECT_EQ(HudGame::integer(report[20], 4), 1);
    for (const auto& e : report) {
        EXPECT_EQ(HudGame::text(e, 0), "level_1");
        EXPECT_EQ(HudGame::text(e, 2), "true");
    }

    game.seconds(1.6);  // no thanks is offered after 1.5 s
    game.tap("btn_no_thanks");
    const auto ends = game.events("qor_level_end");
    ASSERT_EQ(ends.size(), 1u);
    const std::vector<std::int64_t> expected = {50, 46 + hits, hits, 4, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(HudGame::text(ends[0], 0), "level_1");
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(HudGame::integer(ends[0], i + 1), expected[i]) << i;
    EXPECT_EQ(HudGame::text(ends[0], 11), "true");
    EXPECT_GT(std::get<double>(ends[0].event.params.at(12).value), 0.0);

    game.frames(3);  // the reload
    EXPECT_EQ(game.profile().getcoin(), 46 + hits);  // declined: the battle's coins only
    EXPECT_EQ(game.hud().level_nbr_txt->text, "LEVEL 2/150");
    EXPECT_FALSE(game.hud().IsStartedFight());
    EXPECT_EQ(game.texts("qor_level_start", 0), (std::vector<std::string>{"level_1", "level_2"}));
    EXPECT_EQ(HudGame::text(game.events("qor_load_time").back(), 0), "win");
}

TEST(HudLevelFlow, LossKeepsTheLevelShowsTheScreenAfterOneAndAHalfSecondsAndRetryReplaysIt) {
    HudGame game;
    game.play(50, 99, {{12, 'm', 1}});  // one small monster against level 100's army
    UiManager& hud = game.hud();
    game.tap("fightBtn");

    const std::uint64_t shown_at = game.frame_when([&] { return HudGame::shown(hud.lose_panel); }, 90.0);
    ASSERT_NE(shown_at, 0u) << "the battle did not end in a loss";
    const auto views = game.events("qor_screen_view");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(shown_at - views[0].frame, 90u);
    EXPECT_EQ(HudGame::text(views[0], 0), "level_99");  // one less than the level lost
    EXPECT_EQ(game.profile().GetLevel(), 99);
    EXPECT_EQ(game.profile().PlayedLevelOneTimesCount(), 0);
    EXPECT_FALSE(HudGame::shown(hud.winpanel));
    const auto report = game.events("qor_show_content");
    ASSERT_EQ(report.size(), 38u);
    EXPECT_EQ(HudGame::text(report[0], 0), "level_100");
    EXPECT_EQ(HudGame::text(report[0], 2), "false");

    const int hits = hud.totalCoinInLevelWithoutReward;
    game.tap("btn_retry");
    const auto selects = game.events("qor_select_content");
    ASSERT_EQ(selects.size(), 2u);
    EXPECT_EQ(HudGame::text(selects[1], 0), "level_100");
    EXPECT_EQ(HudGame::text(selects[1], 3), "replay");
    game.frames(3);
    EXPECT_EQ(game.profile().GetLevel(), 99);
    EXPECT_EQ(game.hud().level_nbr_txt->text, "LEVEL 100/150");
    EXPECT_EQ(game.profile().getcoin(), 50 + hits);  // retrying pays nothing
}

TEST(HudLevelFlow, NextSkipsOneLevelAndTheLastLevelIsPlayedAgainAfterAWin) {
    HudGame game;
    game.play(0, 4);
    game.hud().btn_next();
    game.frames(3);
    EXPECT_EQ(game.profile().GetLevel(), 5);
    EXPECT_EQ(game.hud().level_nbr_txt->text, "LEVEL 6/150");

    game.play(0, 149);
    game.hud().show_win();
    EXPECT_EQ(game.profile().GetLevel(), 149);  // level 150 stays the last
    EXPECT_EQ(game.profile().PlayedLevelOneTimesCount(), 0);
}

TEST(HudLevelFlow, ChallengePrizeFliesInWithoutLeavingTheStoredBalanceOrCountingAsSpent) {
    HudGame game;
    game.play(800, 6);
    ChallengeModeManager::HasPrize = true;
    game.profile().RewardCoinInChallengeMode = 500;  // already in the 800
    const int spent = PrefManager::GetInt(Utility::SPEND_COIN);
    game.start(1);
    game.frames(2);
    EXPECT_FALSE(ChallengeModeManager::HasPrize);
    EXPECT_EQ(game.profile().getcoin(), 800);  // a process ended now keeps the prize
    EXPECT_EQ(game.hud().txt_mmoney->text, "300");
    EXPECT_EQ(game.hud().FirstCoin(), 300);
    EXPECT_EQ(game.profile().RewardCoinInChallengeMode, 500);
    game.seconds(1.5 + FlyingCurrency::CountSeconds);
    EXPECT_EQ(game.hud().txt_mmoney->text, "800");
    EXPECT_EQ(game.profile().RewardCoinInChallengeMode, 0);
    EXPECT_EQ(game.profile().getcoin(), 800);
    EXPECT_EQ(game.hud().TotalCoinInLevel(), 0);  // a replay, not an earning of this level
    EXPECT_EQ(PrefManager::GetInt(Utility::SPEND_COIN) - spent, 0);
}
