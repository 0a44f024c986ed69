/*
 * Plays whole HUD sessions on a HudGame: buying with coins, buying by watching an advertisement,
 * the summon button, haptics and the top of the number range. A press goes through the HUD to the
 * profile, the board and the reported events, and the tests check these against each other, so a
 * purchase that is paid but not stored, or shown but not reported, fails. Tapping presses a button
 * by its object name, while calling a handler on the UiManager reaches it even when its face is
 * hidden. Prices and faces come from stored values, so changes written straight to the store are
 * followed by a new start.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioBackend.h"
#include "game/ads/HouseAdScreen.h"
#include "tests/game/hud/HudGame.h"

namespace {

const std::string kCoin = "<sprite=\"ic_coin\" index=0>";

}  // namespace

TEST(HudBuying, PriceRisesBy128PerPurchaseAndTheFaceTurnsToTheAdvertisementWhenCoinsRunShort) {
    HudGame game;
    game.play(600, 2);  // level 3: the tutorial is over, the HUD owns the buttons
    UiManager& hud = game.hud();
    EXPECT_EQ(hud.txt_coin_warrior->text, kCoin + "4");
    EXPECT_EQ(hud.txt_coin_monster->text, kCoin + "4");

    // The three warriors cost 4, 132 and 260, together 396, which leaves 204 of the 600 coins.
    for (int i = 0; i < 3; ++i) game.tap("btn_warrior_");
    EXPECT_EQ(game.profile().get_actual_coin_warrior(), 388);  // 4 + 3 x 128
    EXPECT_EQ(game.profile().get_actual_coin_monster(), 4);
    EXPECT_EQ(game.profile().getcoin(), 600 - 4 - 132 - 260);
    EXPECT_EQ(hud.txt_mmoney->text, "204");
    EXPECT_EQ(hud.txt_coin_warrior->text, kCoin + "388");
    // 204 coins buy no 388-coin warrior: that button shows its advertisement face; monsters still cost 4.
    EXPECT_FALSE(game.shown(hud.btn_warrior_));
    EXPECT_TRUE(game.shown(hud.btn_warrior_ads));
    EXPECT_TRUE(game.shown(hud.btn_monster_));
    EXPECT_EQ(game.creatures('w'), 3);
    EXPECT_EQ(game.stored('w'), 3);

    game.tap("btn_monster_");
    game.tap("btn_monster_");  // 204 - 4 - 132 = 68 coins, below the next 260
    EXPECT_FALSE(game.shown(hud.btn_monster_));
    EXPECT_TRUE(game.shown(hud.btn_monster_ads));
    EXPECT_EQ(hud.CharactersBoughtCount(), 5);
    EXPECT_EQ(hud.CoinSpendInLevel(), 4 + 132 + 260 + 4 + 132);

    // Events keep the order of the purchases, three warriors and then two monsters: index 2 is the
    // third warrior at 260, index 4 the second monster at 132.
    const auto spends = game.events("qor_spend_virtual_currency");
    ASSERT_EQ(spends.size(), 5u);
    EXPECT_EQ(HudGame::text(spends[2], 0), "level_3");
    EXPECT_EQ(HudGame::integer(spends[2], 1), 600);  // the balance the level started with
    EXPECT_EQ(HudGame::text(spends[2], 2), "brazzon");
    EXPECT_EQ(HudGame::integer(spends[2], 3), 260);
    const auto outs = game.events("qor_using_currency");
    ASSERT_EQ(outs.size(), 5u);
    EXPECT_EQ(HudGame::text(outs[4], 4), "wumple_1");
    EXPECT_EQ(HudGame::integer(outs[4], 3), 132);
    EXPECT_EQ(game.events("qor_select_content").size(), 5u);

    // The next start shows the same faces from the stored prices (no hot reward in their way).
    game.start(1);
    game.hud().HasHotRewardShown = true;
    game.frames(2);
    EXPECT_TRUE(game.shown(game.hud().btn_warrior_ads));
    EXPECT_TRUE(game.shown(game.hud().btn_monster_ads));
}

TEST(HudBuying, FacesAreLeftToTheTutorialUntilItIsDoneButACoinPurchaseStillSwitchesThem) {
    HudGame game;
    // Five coins pay for one creature at 4 and leave 1, which is short for both families. That is
    // why the monster button turns as well, although no monster was bought.
    game.play(5);  // level 1 of a fresh player: the tutorial is not done
    UiManager& hud = game.hud();
    EXPECT_TRUE(game.shown(hud.btn_warrior_));
    EXPECT_FALSE(game.shown(hud.btn_warrior_ads));
    game.tap("btn_warrior_");
    EXPECT_EQ(game.profile().getcoin(), 1);
    EXPECT_TRUE(game.shown(hud.btn_warrior_ads));
    EXPECT_TRUE(game.shown(hud.btn_monster_ads));

    // Coins below the price on a coin face: the press buys nothing but is still reported.
    hud.btn_add_monster();
    game.step();
    EXPECT_EQ(game.creatures('m'), 0);
    EXPECT_EQ(game.profile().getcoin(), 1);
    // One report for the warrior and one for the refused monster press; only the warrior spent
    // anything.
    EXPECT_EQ(game.events("qor_select_content").size(), 2u);
    EXPECT_EQ(game.events("qor_spend_virtual_currency").size(), 1u);
}

TEST(HudBuying, APlayerWhoSpentTheFirstCoinsAndReloadsDuringTheTutorialStillHasTheAdvertisementFaces) {
    HudGame game;
    game.play(1);  // level 1, the tutorial not done, too few coins for either family
    ASSERT_FALSE(game.profile().HasDoneTutorial());
    EXPECT_TRUE(game.shown(game.hud().btn_warrior_ads));
    EXPECT_TRUE(game.shown(game.hud().btn_monster_ads));
    EXPECT_FALSE(game.shown(game.hud().btn_warrior_));
}

TEST(HudBuying, FullBoardRefusesEveryPurchaseWithoutTakingCoinsOrShowingAnAd) {
    HudGame game;
    // With 1000 coins and both prices at 4, the full board is the only thing that can refuse these
    // purchases.
    game.play(1000, 2, HudGame::full_board());
    // Waits for a rewarded ad to be ready; otherwise the missing ad at the end could simply mean
    // that none was loaded.
    ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));
    UiManager& hud = game.hud();
    // The handlers are called directly because a button shows one face at a time, and both the
    // coin and the advertisement path have to refuse.
    hud.btn_add_warrior();
    hud.btn_add_monster();
    hud.btn_add_warrior_ads();
    hud.btn_add_monster_ads();
    game.frames(2);
    EXPECT_EQ(game.profile().getcoin(), 1000);
    EXPECT_EQ(game.profile().get_actual_coin_warrior(), 4);
    EXPECT_EQ(game.profile().get_actual_coin_monster(), 4);
    EXPECT_EQ(hud.CharactersBoughtCount(), 0);
    EXPECT_FALSE(game.house_ad_showing());
    EXPECT_FALSE(game.profile().HasBoughtWarrior());
    EXPECT_TRUE(game.events("qor_select_content").empty());
    EXPECT_TRUE(game.events("qor_reward_click").empty());
}

namespace {

// One way an advertisement can end: what the viewer does, how many cells are free beforehand, and
// how many of the two promised creatures should be on the board afterwards.
struct AdCase {
    const char* name;
    services::AdViewer viewer;
    int empty_cells;
    int placed;
};
// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const AdCase& c, std::ostream* os) { *os << c.name; }

class HudBuyingWithAds : public ::testing::TestWithParam<AdCase> {};

}  // namespace

TEST_P(HudBuyingWithAds, TwoCreaturesArriveOnlyWhenTheAdIsWatchedToItsEnd) {
    const AdCase& c = GetParam();
    HudGame game;
    std::vector<HudGame::Creature> board = HudGame::full_board();
    // Cuts creatures off the end of the full board: 15 empty cells leave none, 1 empty cell leaves
    // fourteen.
    board.resize(15 - c.empty_cells);
    game.play(0, 2, board);
    // Set before the tap, since the viewer decides how the advertisement shown by it will end.
    game.set_sdk([&](auto& s) { s.viewer = c.viewer; });
    ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));
    ASSERT_TRUE(game.shown(game.hud().btn_warrior_ads));  // no coins: the advertisement face
    game.step();                                          // the face is pressable once it sees the ad ready
    // The one-cell case may already have warriors on the board, so the checks below count the
    // difference.
    const int before = game.creatures('w');

    game.tap("btn_warrior_ads");
    EXPECT_TRUE(game.house_ad_showing());
    ASSERT_TRUE(game.run_until([&] { return !game.house_ad_showing(); }, 10.0));
    // The reward reaches the frame thread, the creatures arrive 0.15 s apart, each saved in the frame it arrives.
    for (int frame = 0; frame < 60; ++frame) {
        game.step();
        ASSERT_EQ(game.stored('w'), game.creatures('w')) << "a granted creature waits unsaved, frame " << frame;
    }

    EXPECT_EQ(game.creatures('w') - before, c.placed);
    EXPECT_EQ(game.stored('w') - before, c.placed);
    EXPECT_EQ(game.hud().CharactersBoughtCount(), c.placed);
    // Depends on the ad being watched to its end, not on how many creatures fitted.
    EXPECT_EQ(game.profile().HasBoughtWarrior(), c.viewer == services::AdViewer::WatchToEnd);
    // A granted creature is free: it takes no coins and does not raise the price of the next
    // purchase.
    EXPECT_EQ(game.profile().getcoin(), 0);
    EXPECT_EQ(game.profile().get_actual_coin_warrior(), 4);
    // Click and impression are reported even when the ad is closed early; completion needs the
    // full viewing.
    EXPECT_EQ(game.events("qor_reward_click").size(), 1u);
    EXPECT_EQ(game.events("qor_reward_impression").size(), 1u);
    EXPECT_EQ(game.events("qor_reward_complete").size(), c.viewer == services::AdViewer::WatchToEnd ? 1u : 0u);
}

// The last case promises two creatures with one cell free, so one arrives and the other is
// dropped. The function at the end turns each case name into a test name, which therefore must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Viewers, HudBuyingWithAds,
    ::testing::Values(AdCase{"watched_to_the_end", services::AdViewer::WatchToEnd, 15, 2},
                      AdCase{"closed_early", services::AdViewer::CloseEarly, 15, 0},
                      AdCase{"watched_with_one_cell_free", services::AdViewer::WatchToEnd, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HudBuying, SummonButtonShowsOnceTwoLevelsOfAFamilyAreUnlockedAndPopsOutOfSightDuringAFight) {
    HudGame game;
    game.play(0, 2, {{12, 'm', 1}});  // the fight button takes no press with an empty board
    EXPECT_FALSE(game.shown(game.hud().summonBtn));
    // Written straight to the store, so it takes the new start below for the HUD to show the
    // button.
    PrefManager::SetInt("count_warrior", 2);
    game.start(1);
    game.frames(2);
    UiManager& hud = game.hud();
    ASSERT_TRUE(game.shown(hud.summonBtn));

    game.tap("summonBtn");
    EXPECT_TRUE(game.shown(hud.shop_card));
    // Opening the card shop stops the board, and closing it sets the board running again.
    EXPECT_FALSE(game.board().game_run);
    game.tap("btn_close_shop_card");
    EXPECT_FALSE(game.shown(hud.shop_card));
    EXPECT_TRUE(game.board().game_run);

    game.tap("fightBtn");
    EXPECT_FALSE(game.shown(hud.summonBtn));
    // Asks for the button while the fight is on, then allows 0.45 s for any pop animation: it must
    // still end out of sight.
    hud.ShowSummonBtn();
    game.seconds(0.45);
    EXPECT_FALSE(game.shown(hud.summonBtn));
}

TEST(HudBuying, EveryPressGivesOneHapticOnlyWhileVibrationIsOn) {
    HudGame game;
    game.play(100, 2);
    // A cast to a reference throws if the engine runs another haptics backend, so the test fails
    // instead of reading a wrong counter.
    auto& haptics = dynamic_cast<engine::HeadlessHaptics&>(game.t.engine.haptics());
    game.tap("btn_warrior_");
    EXPECT_EQ(haptics.pulses, 0);  // vibration is off on a fresh profile
    game.profile().set_vibration(1);
    game.tap("btn_monster_");
    EXPECT_EQ(haptics.pulses, 1);
}

TEST(HudBuying, CreditsAndPriceRisesNearTheTopStopThereInsteadOfWrapping) {
    HudGame game;
    // This is 47 below the largest int, 2147483647, so a credit of 14000 would overflow if it were
    // simply added.
    game.play(2'147'483'600, 2);
    UiManager& hud = game.hud();
    hud.increase_money(14'000);
    EXPECT_EQ(game.profile().getcoin(), std::numeric_limits<int>::max());
    // The few gems come first so that adding the largest int on top is certain to pass the limit.
    hud.increment_gems(5);
    hud.increment_gems(std::numeric_limits<int>::max());
    EXPECT_EQ(game.profile().get_gem(), std::numeric_limits<int>::max());

    // One step of 128 from here would overshoot the limit by 28. The balance was filled to the top
    // above, so this price can still be paid.
    game.profile().set_actual_coin_warrior(std::numeric_limits<int>::max() - 100);
    game.start(1);
    game.frames(2);
    game.tap("btn_warrior_");
    EXPECT_EQ(game.stored('w'), 1) << "the warrior was bought";
    EXPECT_EQ(game.profile().get_actual_coin_warrior(), std::numeric_limits<int>::max());
    EXPECT_EQ(game.hud().txt_coin_warrior->text, kCoin + std::to_string(std::numeric_limits<int>::max()));
}
