/*
 * Checks the daily allowance of rewarded gem claims against a clock the tests set themselves.
 * Opening the shop compares today's date with lastDate and sets count_reward_in_a_day back to 3 on
 * a later day; a claim lowers that count at once, while the gems arrive only after a watched ad.
 * Both values live in the preferences, so the tests write them there to start from a chosen state.
 */
#include <gtest/gtest.h>

#include "tests/game/collection/CollectionGame.h"

namespace {

struct GemShopGame : CollectionGame {
    void at(const std::string& iso) { ASSERT_TRUE(t.engine.clock().set_local(iso)) << iso; }
    void open() { tap("btn_add_gem"); }
    void close() { tap("btn_close_shop_gem"); }
    static int left() { return PrefManager::GetInt("count_reward_in_a_day"); }
};

}  // namespace

TEST(GemShop, ThreeClaimsADayRefilledOnTheFirstOpeningOfALaterDate) {
    GemShopGame game;
    game.at("2026-03-01T09:00:00");
    game.play(10, 2);
    EXPECT_FALSE(PrefManager::HasKey("lastDate"));
    game.open();
    EXPECT_EQ(GemShopGame::left(), 3) << "the first opening ever";
    EXPECT_EQ(PrefManager::GetString("lastDate"), "2026/03/01");
    EXPECT_EQ(game.gem_shop().textRemaining->text, "3");
    EXPECT_FALSE(game.board().game_run);

    struct Step {
        const char* clock;
        int left;
        const char* why;
    };
    // A count of 1 tells the outcomes apart: kept stays 1, refilled gives 3, and added to would
    // give 4.
    PrefManager::SetInt("count_reward_in_a_day", 1);
    // The steps share one game and depend on their order. Going back to 27 February must leave the
    // stored 1 March alone: if it were overwritten, the return to 1 March would look like a later
    // day and refill the count.
    for (const Step& s : {Step{"2026-03-01T23:00:00", 1, "reopened the same day"},
                          Step{"2026-02-27T10:00:00", 1, "the clock moved back"},
                          Step{"2026-03-01T12:00:00", 1, "back on the stored day"},
                          Step{"2026-03-02T00:00:05", 3, "a later date: refilled, not added to"}}) {
        game.close();
        game.at(s.clock);
        game.open();
        EXPECT_EQ(GemShopGame::left(), s.left) << s.why;
    }
    EXPECT_EQ(PrefManager::GetString("lastDate"), "2026/03/02");
    game.close();
    EXPECT_TRUE(game.board().game_run);
    EXPECT_EQ(HudGame::text(game.events("qor_screen_view").back(), 1), "gem");
}

TEST(GemShop, AStoredDateThatIsNotADateCountsAsANewDayAndIsOverwritten) {
    // The values fail in different ways: no date at all, dashes instead of slashes, a month 13,
    // and a 30 February that has the right form but does not exist.
    for (const char* bad : {"yesterday", "2026-03-01", "2026/13/01", "2026/02/30"}) {
        GemShopGame game;
        game.at("2026-03-01T09:00:00");
        game.play(10, 2);
        PrefManager::SetString("lastDate", bad);
        PrefManager::SetInt("count_reward_in_a_day", 0);
        game.open();
        EXPECT_EQ(GemShopGame::left(), 3) << bad;
        EXPECT_EQ(PrefManager::GetString("lastDate"), "2026/03/01") << bad;
    }
}

TEST(GemShop, TheLastClaimGreysTheButtonAtOnceAndAClaimIsUsedEvenWithoutAnAd) {
    GemShopGame game;
    game.at("2026-03-01T09:00:00");
    game.play(10, 2);
    game.set_sdk([](auto& s) { s.fill = 0.0; });  // no ad to show
    game.open();
    ShopGem& shop = game.gem_shop();
    EXPECT_EQ(shop.btnReward->color, shop.blue.color);
    PrefManager::SetInt("count_reward_in_a_day", 1);
    shop.OnClickReward();
    EXPECT_EQ(GemShopGame::left(), 0);
    EXPECT_EQ(shop.btnReward->color, shop.grey.color) << "grey before any ad shows";
    EXPECT_EQ(shop.textRemaining->text, "0");
    EXPECT_FALSE(game.house_ad_showing());
    game.seconds(2.0);
    EXPECT_EQ(game.profile().get_gem(), 0);
    // Called directly, as above, so the handler itself has to refuse at 0; the single click event
    // below shows that it returned before logging.
    shop.OnClickReward();  // none left: nothing at all
    EXPECT_EQ(GemShopGame::left(), 0);
    EXPECT_EQ(game.events("qor_reward_click").size(), 1u);
}

TEST(GemShop, AWatchedAdFliesTwentyGemsIn) {
    GemShopGame game;
    game.at("2026-03-01T09:00:00");
    game.play(10, 2);
    game.open();
    // The ad has to be ready before the tap, since a claim is used up whether or not one can be
    // shown.
    ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));
    game.tap("btnReward");
    EXPECT_EQ(GemShopGame::left(), 2);
    EXPECT_TRUE(game.house_ad_showing());
    ASSERT_TRUE(game.run_until([&] { return !game.house_ad_showing(); }, 10.0));
    game.seconds(2.0);
    EXPECT_EQ(game.profile().get_gem(), 20);
    EXPECT_EQ(game.hud().txt_gem->text, "20");
    EXPECT_EQ(game.events("qor_reward_complete").size(), 1u);
    EXPECT_EQ(HudGame::text(game.events("qor_reward_complete")[0], 0), "claim_20");
    EXPECT_EQ(HudGame::text(game.events("qor_select_content").back(), 2), "claim");
}
