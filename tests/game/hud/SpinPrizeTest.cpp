/*
 * Follows the result screen's spin from the arrow to the payment, after a win and after a loss.
 * The fixture starts a level, fixes the prices, shows the screen and empties the event log; a test
 * then presses claim or no thanks. A claim stops the arrow and, if one is ready, shows a rewarded
 * ad; the coins are stored once the reward completes, and the counter follows as the sprites land.
 * A paid claim and a refusal both log their events and then reload the level.
 */
#include "game/hud/SpinPrize.h"

#include <gtest/gtest.h>

#include "game/core/TimeUtils.h"
#include "game/hud/FlyingCurrency.h"
#include "tests/game/hud/HudGame.h"

namespace {

struct ResultGame : HudGame {
    // A result screen on show, its rewarded ad ready, with these creature prices.
    SpinPrize& result_screen(bool won, int level_index, int coins = 1000, bool ad_fills = true) {
        // The prices are stored after play() and before the screen is shown, so that 132 is the
        // base reward the screen works from.
        play(coins, level_index);
        PrefManager::SetInt("coin_monster", 132);
        PrefManager::SetInt("coin_warrior", 4);
        // Either an ad is waited for, or the fill goes to 0 so that none becomes ready.
        if (ad_fills)
            EXPECT_TRUE(run_until([&] { return ads().CanShowReward(); }));
        else
            set_sdk([](auto& s) { s.fill = 0.0f; });
        // show_win() also moves the stored level on by one; show_lose() leaves it as it is.
        won ? hud().show_win() : hud().show_lose();
        const auto& screen = won ? hud().winpanel : hud().lose_panel;
        EXPECT_TRUE(run_until([&] { return shown(screen); }, 5.0));
        // Events from the start of the level are dropped, so the counts in the tests cover the
        // result screen alone.
        logged.clear();
        return *screen->get_component_in_children<SpinPrize>(true);
    }
    // Puts the arrow at x and lets one frame of the sweep run from there.
    static void arrow_at(SpinPrize& spin, float x) { spin.arrow->anchored_position.x = x; }
    // Waits in turn for the ad to show, for it to close and for the reward event, so the claim is
    // paid when all three have come. A failed ASSERT leaves just this helper, and the calling test
    // runs on.
    void claim_and_watch(SpinPrize& spin) {
        spin.button_Claim();
        ASSERT_TRUE(run_until([&] { return house_ad_showing(); }, 2.0));
        ASSERT_TRUE(run_until([&] { return !house_ad_showing(); }, 10.0));
        ASSERT_TRUE(run_until([&] { return !events("qor_reward_complete").empty(); }, 1.0));
    }
    // Records a failure unless the event was logged exactly once, and gives an empty entry when
    // there is none. The reference points into found_, whose contents the next call may move, so
    // finish reading one event before asking for another.
    const Logged& only(const std::string& name) {
        static const Logged none{};
        const auto found = events(name);
        EXPECT_EQ(found.size(), 1u) << name;
        found_.push_back(found.empty() ? none : found[0]);
        return found_.back();
    }
    std::vector<Logged> found_;
};

}  // namespace

TEST(SpinPrize, CaptionShowsTheBaseRewardTimesTheZoneUnderTheArrowAndFreezesOnClaim) {
    ResultGame game;
    SpinPrize& spin = game.result_screen(true, 3);
    EXPECT_FALSE(HudGame::shown(spin.no_thanks_btn));
    ResultGame::arrow_at(spin, 0);
    game.step();
    // The base is the monster price. Around x = 0 the zone is x5, so 132 * 5 = 660; at -200 it is
    // x2, which gives 264.
    EXPECT_EQ(spin.total_earning, 132);
    EXPECT_EQ(spin.multi, 5);
    EXPECT_EQ(spin.coin_text->text, "660");
    ResultGame::arrow_at(spin, -200);
    game.step();
    EXPECT_EQ(spin.coin_text->text, "264");

    // The arrow sweeps and stays inside its limits.
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        game.step();
        lowest = std::min(lowest, spin.arrow->anchored_position.x);
        highest = std::max(highest, spin.arrow->anchored_position.x);
    }
    EXPECT_FLOAT_EQ(lowest, spin.min_dist_arrow);
    EXPECT_FLOAT_EQ(highest, spin.max_dist_arrow);
    EXPECT_TRUE(HudGame::shown(spin.no_thanks_btn));  // 1.5 s after the screen started

    spin.button_Claim();
    const float frozen = spin.arrow->anchored_position.x;
    game.seconds(0.3);
    EXPECT_EQ(spin.arrow->anchored_position.x, frozen);
}

TEST(SpinPrize, ClaimAtLevelSevenPaysAfterTheAdLogsInThePartsOrderAndReloads) {
    ResultGame game;
    SpinPrize& spin = game.result_screen(true, 6, 1000);  // level 7 won: index now 7
    ResultGame::arrow_at(spin, 0);
    game.step();
    const int coins = game.profile().getcoin();
    game.claim_and_watch(spin);

    // Stored at once; the counter and the ledger move when the last coin lands.
    EXPECT_EQ(game.profile().getcoin(), coins + 660);
    const CoinGeneration& flights = *game.hud().coinGeneration;
    EXPECT_EQ(flights.maxCoins - flights.free_coins(), 5);  // 660 coins, five sprites
    EXPECT_EQ(game.hud().txt_mmoney->text, std::to_string(coins));
    // The stored index is 7 after the win, which makes this one level_8, while the events below
    // name level_7, the level just played.
    EXPECT_EQ(HudGame::text(game.only("qor_select_content"), 0), "level_8");
    const auto& view = game.only("qor_screen_view");
    EXPECT_EQ(HudGame::text(view, 0), "level_7");
    EXPECT_EQ(HudGame::text(view, 1), "win");
    const auto& earn = game.only("qor_earn_virtual_currency");
    EXPECT_EQ(HudGame::text(earn, 0), "level_7");
    EXPECT_EQ(HudGame::text(earn, 1), "claim");
    EXPECT_EQ(HudGame::integer(earn, 2), 660);
    const auto& using_currency = game.only("qor_using_currency");
    EXPECT_EQ(HudGame::text(using_currency, 0), "level_7");
    EXPECT_EQ(HudGame::integer(using_currency, 3), 660);
    const auto& end = game.only("qor_level_end");
    EXPECT_EQ(HudGame::text(end, 0), "level_7");
    EXPECT_EQ(HudGame::integer(end, 2), coins);  // end_coin: before the claimed coins land
    EXPECT_EQ(HudGame::integer(end, 3), 0);      // coin_in: neither
    EXPECT_EQ(HudGame::text(end, 11), "true");
    EXPECT_EQ(HudGame::text(game.only("qor_reward_click"), 1), "win");
    EXPECT_EQ(Utility::lastScreen, "win");
    EXPECT_NE(TimeUtils::GetActionTime("load_time_win_to_ingame"), 0.0);

    ASSERT_TRUE(game.run_until([&] { return game.hud().TotalCoinInLevel() == 660; }, 1.6)) << "counted as the coins land";
    // A second press once paid changes nothing (pressed before the level reloads and the screen goes).
    spin.button_Claim();
    spin.button_NoThanks();
    ASSERT_TRUE(game.run_until([&] { return game.hud().txt_mmoney->text == std::to_string(coins + 660); },
                               FlyingCurrency::CountSeconds + 0.1));
    ASSERT_TRUE(game.run_until([&] { return game.hud().level_nbr_txt->text == "LEVEL 8/150"; }, 2.0));
    EXPECT_EQ(game.profile().getcoin(), coins + 660);
    // With the same balance above and still one end event, the extra presses neither paid again
    // nor ended the level twice.
    EXPECT_EQ(game.events("qor_level_end").size(), 1u);
}

TEST(SpinPrize, AReloadBeforeTheCoinsLandKeepsTheClaimedCoins) {
    ResultGame game;
    SpinPrize& spin = game.result_screen(false, 9, 500);
    ResultGame::arrow_at(spin, 100);  // x4
    game.step();
    game.claim_and_watch(spin);
    game.hud().btn_retry();  // the scene goes before the coins land
    game.frames(3);
    // 132 * 4 = 528 was stored when the reward completed, so it does not depend on the coins that
    // were still in flight.
    EXPECT_EQ(game.profile().getcoin(), 500 + 528);
    EXPECT_EQ(game.hud().txt_mmoney->text, std::to_string(500 + 528));
    // Time enough for a leftover flight to land, which would show as a second payment.
    game.seconds(3.0);
    EXPECT_EQ(game.profile().getcoin(), 500 + 528);
}

TEST(SpinPrize, ClaimWithoutAnAdKeepsTheOfferFrozenAndPaysNothing) {
    ResultGame game;
    SpinPrize& spin = game.result_screen(true, 3, 300, false);
    game.seconds(3.0);
    ASSERT_FALSE(game.ads().CanShowReward());
    spin.button_Claim();
    game.seconds(2.0);
    // The press freezes the spin even though no ad follows, and the win panel stays up.
    EXPECT_FALSE(spin.active);
    EXPECT_FALSE(game.house_ad_showing());
    EXPECT_EQ(game.profile().getcoin(), 300);
    EXPECT_TRUE(game.events("qor_level_end").empty());
    EXPECT_TRUE(HudGame::shown(game.hud().winpanel));
}

namespace {

// A win has already advanced the stored index, so it equals the level just played (index 4, level
// 4). After a loss it is one less (index 4, level 5).
struct DeclineCase {
    const char* name;
    bool won;
    int index;   // stored at the result screen (advanced already after a win)
    int played;  // the level number the events carry
    bool stamped;
};
void PrintTo(const DeclineCase& c, std::ostream* os) { *os << c.name; }
class SpinPrizeDecline : public ::testing::TestWithParam<DeclineCase> {};

}  // namespace

TEST_P(SpinPrizeDecline, NoThanksReloadsAndStampsOnlyFromLevelFiveOn) {
    const DeclineCase& c = GetParam();
    ResultGame game;
    // Showing the win advances the index, so a won case starts one lower: for index 4 the level is
    // started at 3.
    SpinPrize& spin = game.result_screen(c.won, c.won ? c.index - 1 : c.index, 700);
    // An amount that matches no price or balance here, so the earn event can only have taken it
    // from this field.
    game.hud().totalCoinInLevelWithoutReward = 37;
    ASSERT_TRUE(game.run_until([&] { return HudGame::shown(spin.no_thanks_btn); }, 2.0));
    game.tap("btn_no_thanks");
    EXPECT_EQ(game.events("qor_screen_view").size(), c.stamped ? 1u : 0u);
    EXPECT_EQ(TimeUtils::GetActionTime(std::string("load_time_") + (c.won ? "win" : "lose") + "_to_ingame") != 0.0,
              c.stamped);
    EXPECT_EQ(Utility::lastScreen, c.won ? "win" : "lose");
    const auto& earn = game.only("qor_earn_virtual_currency");
    EXPECT_EQ(HudGame::text(earn, 0), "level_" + std::to_string(c.played));
    EXPECT_EQ(HudGame::text(earn, 1), "no_thanks");
    EXPECT_EQ(HudGame::integer(earn, 2), 37);
    EXPECT_EQ(HudGame::text(game.only("qor_select_content"), 2), "no_thanks");
    const auto& end = game.only("qor_level_end");
    EXPECT_EQ(HudGame::text(end, 0), "level_" + std::to_string(c.played));
    EXPECT_EQ(HudGame::text(end, 11), c.won ? "true" : "false");
    EXPECT_FALSE(spin.active);
    game.frames(3);
    // The 37 is logged and not added, so the balance stays at 700.
    EXPECT_EQ(game.profile().getcoin(), 700);
    // The index counts from zero: index 4 reads LEVEL 5 both after winning level 4 and after
    // losing level 5.
    EXPECT_EQ(game.hud().level_nbr_txt->text, "LEVEL " + std::to_string(c.index + 1) + "/150");
}

// The names become test name suffixes, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Levels, SpinPrizeDecline,
                         ::testing::Values(DeclineCase{"won_level_4", true, 4, 4, false},
                                           DeclineCase{"won_level_5", true, 5, 5, true},
                                           DeclineCase{"lost_level_5", false, 4, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });
