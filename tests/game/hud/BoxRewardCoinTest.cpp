/*
 * Checks the treasure box: its amount and caption, its shaking, and the way of a claimed reward
 * from the ad to the counter. The tests pick a mode by writing the remote config value and
 * stepping the game. The reward is stored as soon as it is earned, while the counter on screen
 * waits for the flying sprites. The last test follows both and then the logged events.
 */
#include "game/hud/BoxRewardCoin.h"

#include <gtest/gtest.h>

#include <string>

#include "game/hud/FlyingCurrency.h"
#include "game/telemetry/RemoteConfigController.h"
#include "tests/game/hud/HudGame.h"

namespace {

struct TreasureGame : HudGame {
    BoxRewardCoin& box() { return *t.scene().find_object_of_type<BoxRewardCoin>(); }
    // The main scene past the tutorial (its treasure shows), with this box mode.
    void open(int coins, int mode) {
        play(coins, 4);
        // The step after the store lets the box take up the new mode before a test looks at it.
        config().qor_reward_ad_button.store(mode);
        step();
    }
};

struct CaptionCase {
    int amount;
    const char* caption;
};

}  // namespace

TEST(BoxRewardCoin, CaptionCountsThousandsBelowAMillionAndMillionsFromThereCut) {
    // Captions are cut, not rounded: 14999 gives 14K, and 999999 stays in thousands because
    // millions begin at exactly 1000000.
    const CaptionCase cases[] = {{14000, "14K"}, {14999, "14K"}, {999999, "999K"}, {1000000, "1M"}, {2999999, "2M"}};
    for (const CaptionCase& c : cases) EXPECT_EQ(BoxRewardCoin::Caption(c.amount), c.caption) << c.amount;
}

TEST(BoxRewardCoin, DefaultModeStaysAtTheFixedAmountUntilFiveTimesTheLargerPricePassesIt) {
    struct PriceCase {
        int monster, warrior, amount;
        const char* caption;
    };
    // 5 x 2800 only equals the fixed 14000, and 5 x 2801 = 14005 is the first amount past it. In
    // the fourth case the warrior price is the larger one: 5 x 3199 = 15995.
    const PriceCase cases[] = {{132, 4, 14000, "14K"}, {2800, 1000, 14000, "14K"}, {2801, 4, 14005, "14K"},
                               {4, 3199, 15995, "15K"}, {250000, 4, 1250000, "1M"}};
    TreasureGame game;
    game.open(0, 0);
    for (const PriceCase& c : cases) {
        PrefManager::SetInt("coin_monster", c.monster);
        PrefManager::SetInt("coin_warrior", c.warrior);
        game.step();
        EXPECT_EQ(game.box().countCoinReward, c.amount) << c.monster << "/" << c.warrior;
        EXPECT_EQ(game.box().txtRewardCoin->text, c.caption);
    }
    // Modes 1 and 2 keep the fixed amount whatever the prices.
    for (int mode : {1, 2}) {
        // The monster price is still 250000 from the last case, which would give 1250000 in the
        // default mode.
        game.config().qor_reward_ad_button.store(mode);
        game.step();
        EXPECT_EQ(game.box().countCoinReward, 14000);
        EXPECT_EQ(game.box().txtRewardCoin->text, "14K");
    }
}

TEST(BoxRewardCoin, OnlyModeTwoShakesTheBoxAfterTenSeconds) {
    TreasureGame game;
    game.open(0, 1);
    game.seconds(11.0);
    EXPECT_NE(game.box().animator->current_state(), "box_reward");
    game.config().qor_reward_ad_button.store(2);
    // The 11 seconds spent in mode 1 don't count: 9.5 seconds in mode 2 are too few, and 10.5 are
    // enough.
    game.seconds(9.5);
    EXPECT_NE(game.box().animator->current_state(), "box_reward");
    game.seconds(1.0);
    EXPECT_EQ(game.box().animator->current_state(), "box_reward");
}

TEST(BoxRewardCoin, ClaimAfterAnAdFliesFiveSpritesAndTheCounterMovesOnlyWithTheLastLanding) {
    TreasureGame game;
    game.open(500, 1);
    // The claim goes through a reward ad, so one has to be ready before the box is clicked.
    ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));
    game.box().OnClickBox();
    ASSERT_TRUE(game.run_until([&] { return !game.events("qor_reward_complete").empty(); }, 10.0));
    UiManager& hud = game.hud();
    EXPECT_EQ(game.profile().getcoin(), 500 + 14000);  // stored as the reward is earned
    const CoinGeneration& flights = *hud.coinGeneration;
    EXPECT_EQ(flights.flights_in_progress(), 1);
    // Sprites come from a pool of maxCoins, so those not free are the ones in flight.
    EXPECT_EQ(flights.maxCoins - flights.free_coins(), 5);  // five sprites, whatever the amount
    std::vector<std::string> counter;
    // The limit of 200 samples ends the loop if a flight never finishes.
    while (flights.flights_in_progress() > 0 && counter.size() < 200) {
        counter.push_back(hud.txt_mmoney->text);
        game.step();
    }
    // With no samples the check below would pass without having watched anything.
    ASSERT_GT(counter.size(), 30u);
    for (const auto& shown : counter) EXPECT_EQ(shown, "500");  // never per sprite
    game.step();
    const int counting = std::stoi(hud.txt_mmoney->text);
    EXPECT_GT(counting, 500) << "the counter counts up from the last landing";
    EXPECT_LT(counting, 14500);
    game.seconds(FlyingCurrency::CountSeconds);
    EXPECT_EQ(hud.txt_mmoney->text, "14500");
    // Counts the reward alone, without the 500 coins held before.
    EXPECT_EQ(hud.TotalCoinInLevel(), 14000);
    const auto earn = game.events("qor_earn_virtual_currency");
    // One claim logs one earning, not one for each sprite.
    ASSERT_EQ(earn.size(), 1u);
    EXPECT_EQ(HudGame::text(earn[0], 1), "treasure");
    EXPECT_EQ(HudGame::integer(earn[0], 2), 14000);
    EXPECT_EQ(HudGame::text(game.events("qor_using_currency")[0], 4), "treasure");
    EXPECT_EQ(HudGame::text(game.events("qor_select_content")[0], 2), "treasure");
}
