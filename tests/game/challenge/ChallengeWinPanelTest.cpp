/*
 * Checks the panel shown after a won challenge: an arrow sweeps over a bar of multipliers, and the
 * player claims the multiplied prize by watching an advertisement or declines and keeps the plain
 * one. The plain prize is in the balance before the panel opens, so a claim adds only the
 * difference. Either way out leads to the main scene, which replays the prize on screen without
 * changing the stored balance. Tests that need a fixed multiplier stop the arrow, place it and
 * call Sweep themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/game/challenge/ChallengeGame.h"

namespace {
// A won challenge of 16000 with the win panel up, over a main balance of 1000 + 16000.
struct WonChallenge : ChallengeGame {
    // The prize is set before the fight because the win pays it at once, and 1.1 s carries the
    // game past the one-second wait for the panel.
    void win() {
        enter(6, 1000);
        manager().SetRewardCoin(16000);
        give_coins(0);
        tap("fightBtn");
        kill_enemies();
        seconds(1.1);
    }
};
}  // namespace

TEST(ChallengeWinPanel, ZonesCoverMinus200To200AndOutsideThemTheLastMultiplierStays) {
    struct Case {
        float x;
        int multi;
    };
    // A border belongs to the zone on its right: -120 gives 3, -40 gives 5, 40 gives 4 and 120
    // gives 2. The far end at 200 still counts as 2, and 0 means that x is outside all zones.
    for (const Case& c : {Case{-200.0f, 2}, Case{-121.0f, 2}, Case{-120.0f, 3}, Case{-40.0f, 5}, Case{0.0f, 5},
                          Case{40.0f, 4}, Case{119.9f, 4}, Case{120.0f, 2}, Case{200.0f, 2}, Case{201.0f, 0},
                          Case{-200.5f, 0}})
        EXPECT_EQ(ChallengeWinPanel::MultiplierAt(c.x), c.multi) << c.x;

    WonChallenge game;
    game.win();
    ChallengeWinPanel& panel = game.win_panel();
    ASSERT_GT(panel.arrowMaxPosX, 200.0f) << "the arrow turns beyond the zones";
    // Stops the panel's own sweeping, so the arrow stays where the test puts it.
    panel.active = false;
    panel.arrowRectTransform->anchored_position.x = 40.0f;
    // A sweep of zero seconds moves nothing but still works out the multiplier and its text.
    panel.Sweep(0.0f);
    EXPECT_EQ(panel.multi, 4);
    panel.arrowRectTransform->anchored_position.x = 201.0f;
    panel.Sweep(0.0f);
    EXPECT_EQ(panel.multi, 4) << "beyond 200 the multiplier keeps its last value";
    // 4 x 16000 = 64000, shown shortened.
    EXPECT_EQ(panel.coinMultiTxt->text, "64K");
}

TEST(ChallengeWinPanel, TheArrowSweepsBetweenItsTurningPoints) {
    WonChallenge game;
    game.win();
    ChallengeWinPanel& panel = game.win_panel();
    panel.active = false;
    ASSERT_EQ(panel.direction.x, 1.0f) << "it starts to the right";
    // Only 10 units are left, less than a 0.1 s sweep covers, so the arrow would overshoot if it
    // were not held.
    panel.arrowRectTransform->anchored_position.x = panel.arrowMaxPosX - 10.0f;
    panel.Sweep(0.1f);
    EXPECT_EQ(panel.arrowRectTransform->anchored_position.x, panel.arrowMaxPosX) << "held at the turning point";
    EXPECT_EQ(panel.direction.x, -1.0f);
    panel.Sweep(0.1f);
    // The step after the turn goes back at full length, with no part lost to the hold.
    EXPECT_FLOAT_EQ(panel.arrowRectTransform->anchored_position.x, panel.arrowMaxPosX - panel.speedArrow * 0.1f);
}

TEST(ChallengeWinPanel, APrizeOf16000ShowsPlus16KAndAClaimAtTheMiddlePaysFourTimesMore) {
    WonChallenge game;
    game.win();
    ChallengeWinPanel& panel = game.win_panel();
    ASSERT_TRUE(panel.game_object().active_in_hierarchy());
    EXPECT_EQ(panel.coinTxt->text, "+16K");
    EXPECT_FALSE(game.shown(panel.noThanksBtn));
    game.seconds(1.3);  // the panel opened 1 s after the win, 0.1 s ago
    EXPECT_FALSE(game.shown(panel.noThanksBtn)) << "hidden for the first 1.5 s";
    // Now 1.6 s after the panel opened, just past the limit.
    game.seconds(0.2);
    EXPECT_TRUE(game.shown(panel.noThanksBtn));

    // The claim needs an advertisement that is ready. The arrow is stopped after this wait, so
    // that it rests at 0 until the tap.
    ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));
    panel.active = false;
    panel.arrowRectTransform->anchored_position.x = 0.0f;
    panel.Sweep(0.0f);
    EXPECT_EQ(panel.coinMultiTxt->text, "80K");
    const int before = game.profile().getcoin();
    ASSERT_EQ(before, 17000);
    const int spent = PrefManager::GetInt("spend_coins");
    game.tap("claimBtn");
    ASSERT_TRUE(game.run_until([&] { return game.house_ad_showing(); }, 2.0));
    ASSERT_TRUE(game.run_until([&] { return game.scene() == "levels"; }, 12.0));
    // The multiplier at the middle is 5, and one share was paid with the win, so 4 x 16000 = 64000
    // is added: 17000 becomes 81000.
    EXPECT_EQ(game.profile().getcoin(), before + 4 * 16000);
    EXPECT_EQ(game.profile().RewardCoinInChallengeMode, 5 * 16000) << "the main scene replays the whole multiplied prize";
    EXPECT_EQ(Utility::CurGameMode, Utility::GameMode::Main);
    int lowest = game.profile().getcoin();
    ASSERT_TRUE(game.run_until([&] {
        // Sampled at each check until the replay ends, so a dip that is made good again would
        // still be caught.
        lowest = std::min(lowest, game.profile().getcoin());
        return game.profile().RewardCoinInChallengeMode == 0;
    }, 3.0));
    EXPECT_EQ(lowest, before + 4 * 16000) << "the replay never lowers the stored balance";
    EXPECT_EQ(PrefManager::GetInt("spend_coins"), spent) << "nor counts as spent";
}

TEST(ChallengeWinPanel, DecliningKeepsTheBalanceAndReplaysThePrizeInTheMainScene) {
    WonChallenge game;
    game.win();
    // The decline button is hidden for the first 1.5 s, so a tap before that would find nothing.
    game.seconds(1.6);
    PrefManager::SetInt("spend_coins", 0);
    game.tap("noThanksBtn");
    EXPECT_EQ(game.profile().RewardCoinInChallengeMode, 16000);
    ASSERT_TRUE(game.run_until([&] { return game.scene() == "levels"; }, 3.0));
    EXPECT_EQ(game.profile().getcoin(), 17000);
    EXPECT_EQ(game.profile().GetLevel(), 5);
    EXPECT_TRUE(ChallengeModeManager::IsCompletedChallengeAt(6));
    EXPECT_FALSE(ChallengeModeManager::HasPrize) << "the main scene took the prize's replay";
    EXPECT_EQ(PrefManager::GetInt("spend_coins"), 0) << "the replay spends nothing";
}

TEST(ChallengeWinPanel, AClaimWithoutAnAdvertisementCreditsNothingAndStays) {
    WonChallenge game;
    game.start(1);
    game.step();
    // Set before the challenge is entered, so no advertisement is available by the time the panel
    // opens.
    game.set_sdk([](auto& s) { s.fill = 0.0; });
    game.win();
    game.seconds(1.6);
    game.tap("claimBtn");
    game.seconds(1.0);
    EXPECT_EQ(game.scene(), "Challenge");
    EXPECT_EQ(game.profile().getcoin(), 17000);
    // The arrow stays stopped after the failed claim, yet declining still leads out with the
    // balance unchanged.
    EXPECT_FALSE(game.win_panel().active);
    game.tap("noThanksBtn");
    ASSERT_TRUE(game.run_until([&] { return game.scene() == "levels"; }, 3.0));
    EXPECT_EQ(game.profile().getcoin(), 17000);
}

TEST(ChallengeWinPanel, TheBarIsDrawnUnderBothTurningPointsWithTheMultiplierPaidThere) {
    WonChallenge game;
    game.win();
    ChallengeWinPanel& panel = game.win_panel();
    panel.active = false;
    engine::RectTransform& arrow = *panel.arrowRectTransform;
    // The drawn zone under x, with the 2-unit gap each cell leaves on its sides.
    const auto zone_under = [&](float x) -> std::string {
        // The arrow is a child of the same parent as the zones, so it has to be skipped or it
        // would be found under itself.
        for (const auto& cell : arrow.game_object().parent()->children()) {
            const auto* rect = cell->get_component<engine::RectTransform>();
            const float half = rect->size_delta.x * 0.5f + 2.0f;
            if (cell.get() != &arrow.game_object() && std::abs(rect->anchored_position.x - x) <= half) return cell->name;
        }
        return "nothing";
    };
    for (const float turning_point : {panel.arrowMaxPosX, panel.arrowMinPosX}) {
        SCOPED_TRACE(turning_point);
        // The exact comparison works because a sweep that overshoots is set to the turning point
        // itself. The limit of 200 frames, about 3.3 s, ends the loop if the arrow never gets
        // there.
        for (int frame = 0; frame < 200 && arrow.anchored_position.x != turning_point; ++frame) panel.Sweep(1.0f / 60.0f);
        ASSERT_EQ(arrow.anchored_position.x, turning_point);
        // The zones are named after their multiplier, so a multiplier of 2 needs the zone "x2"
        // beneath the arrow.
        EXPECT_EQ(zone_under(turning_point), "x" + std::to_string(panel.multi));
    }
}

TEST(ChallengeWinPanel, TheMultipliedPrizeShowsFromThePanelsFirstFrame) {
    WonChallenge game;
    // The steps of win() are repeated here because its 1.1 s wait would run past the frame this
    // test looks at.
    game.enter(6, 1000);
    game.manager().SetRewardCoin(16000);
    game.give_coins(0);
    game.tap("fightBtn");
    game.kill_enemies();
    ChallengeWinPanel& panel = game.win_panel();
    ASSERT_TRUE(game.run_until([&] { return panel.game_object().active_in_hierarchy(); }));
    // The frame that first draws the panel has run Start but no Update of it yet.
    EXPECT_EQ(panel.coinMultiTxt->text, Utility::CoinAmountToString(16000 * panel.multi));
    // Rules out a multiplier of 0, for which the text could match while showing no prize.
    EXPECT_GT(panel.multi, 0);
}
