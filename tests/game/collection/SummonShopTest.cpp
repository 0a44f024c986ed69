/*
 * Drives the summon shop by taps in the running main scene and reads the outcome back from the
 * cards, the gem balance, the saved preferences and the logged events. The unlocked counts are
 * stored before open_summon(), because the cards are built when the shop opens. Levels count from
 * 1 while the price list and itemIndex count from 0, so the level-3 card has itemIndex 2.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/UiShow.h"
#include "game/content/GameContent.h"
#include "tests/game/collection/CollectionGame.h"

namespace {
// The summon shop's gems for a card of this level (data/shop.json).
int price(int level) { return GameContent::get().shop.listPrice.at(level - 1); }
}  // namespace

TEST(SummonShop, ShowsACardForEveryLevelReachedOfTheTabsFamilyAtOnePriceListForBoth) {
    CollectionGame game;
    game.play(10, 2);
    game.unlocked(3, 2);
    PrefManager::SetInt("gem", price(3));
    game.open_summon();
    const auto monsters = game.cards(true);
    ASSERT_EQ(monsters.size(), 3u);
    EXPECT_EQ(monsters[2]->itemIndex, 2);
    EXPECT_EQ(monsters[2]->txtPrice->text, std::to_string(price(3)));
    EXPECT_EQ(monsters[2]->txtHealth->text, std::to_string(game.hud().listHealthMonster[2]));
    EXPECT_EQ(monsters[2]->txtDamge->text, std::to_string(game.hud().listDamgeMonster[2]));
    EXPECT_EQ(monsters[2]->imgItem->icon, "monster_3");
    EXPECT_FLOAT_EQ(ShopCard::instance->scrollMonster->scroll_offset(), ShopCard::instance->scrollMonster->max_scroll());

    game.tap("btn_summon_warriors");
    game.frames(1);
    const auto warriors = game.cards(false);
    ASSERT_EQ(warriors.size(), 2u);
    EXPECT_EQ(warriors[1]->txtPrice->text, monsters[1]->txtPrice->text);
    EXPECT_EQ(warriors[1]->imgItem->icon, "warrior_2");
    EXPECT_EQ(ShopCard::instance->btnWarrior->color, ShopCard::instance->yellow.color);
    EXPECT_FALSE(engine::is_shown(ShopCard::instance->scrollMonster));

    game.tap("btn_summon_monsters");
    game.frames(1);
    // Compares card pointers, so rebuilt cards would fail even with equal contents. cards() reads
    // the container's children whether or not the list is shown.
    EXPECT_EQ(game.cards(true), monsters) << "switching tabs keeps the cards built";
    game.tap("btn_close_shop_card");
    game.frames(1);
    // cards() skips children already being destroyed, so this holds even while their removal is
    // pending.
    EXPECT_TRUE(game.cards(true).empty()) << "closing lets the cards go";
    game.open_summon();
    EXPECT_EQ(game.cards(true).size(), 3u) << "reopening builds them again";
    const auto views = game.events("qor_screen_view");
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(HudGame::text(views.back(), 1), "summon");
}

// Zero is the lower edge of the unlocked counts: both tabs must open with an empty list.
TEST(SummonShop, NoLevelReachedShowsNoCards) {
    CollectionGame game;
    game.play(10, 2);
    game.unlocked(0, 0);
    game.open_summon();
    EXPECT_TRUE(game.cards(true).empty());
    game.tap("btn_summon_warriors");
    EXPECT_TRUE(game.cards(false).empty());
}

TEST(SummonShop, BuyingPaysInGemsPlacesTheCreatureAndUpdatesEveryCardsButton) {
    CollectionGame game;
    game.play(10, 2, {{12, 'm', 1}});
    game.unlocked(4, 1);
    ASSERT_LT(price(3), price(4));
    // Exactly enough for one level 4 and then one level 3: the first purchase leaves price(3),
    // which falls short of price(4), and the second leaves 0.
    PrefManager::SetInt("gem", price(4) + price(3));
    game.open_summon();
    auto cards = game.cards(true);
    ASSERT_EQ(cards.size(), 4u);
    for (ItemShopCard* card : cards) EXPECT_TRUE(card->buyBtn->interactable) << card->itemIndex;

    const auto& cells = game.board().list_cadres;
    // Taken before the tap, since the purchase uses up a free cell. The position in list_cadres is
    // also the number that ends the saved key.
    const auto first_free = std::find(cells.begin(), cells.end(), game.board().list_empty_cadres.front()) - cells.begin();
    game.tap("summon_monster_4/buyBtn");
    EXPECT_EQ(game.profile().get_gem(), price(3));
    EXPECT_EQ(PrefManager::GetInt("spend_ruby"), price(4));
    EXPECT_EQ(game.hud().txt_gem->text, std::to_string(price(3)));
    EXPECT_EQ(PrefManager::GetInt("monster_type" + std::to_string(first_free)), 4)
        << "the first free cell in fill order holds the level-4 monster, saved";
    EXPECT_EQ(game.creatures('m'), 2);
    EXPECT_TRUE(cards[2]->buyBtn->interactable) << "the gems left still buy level 3";
    EXPECT_FALSE(cards[3]->buyBtn->interactable);
    EXPECT_TRUE(cards[0]->buyBtn->interactable);
    const auto spent = game.events("qor_using_currency");
    ASSERT_FALSE(spent.empty());
    EXPECT_EQ(HudGame::text(spent.back(), 4), "wumple_4");
    EXPECT_EQ(HudGame::integer(spent.back(), 3), price(4));
    EXPECT_EQ(HudGame::text(game.events("qor_select_content").back(), 2), "wumple_4");

    game.tap("summon_monster_3/buyBtn");
    EXPECT_EQ(game.profile().get_gem(), 0);
    for (ItemShopCard* card : cards) EXPECT_FALSE(card->buyBtn->interactable) << "none affordable at 0 gems";
    // Calls the handler directly, past the disabled button, so BuyItem() itself has to refuse. The
    // board stays at 3 monsters: the one placed at the start plus the two bought.
    cards[0]->BuyItem();  // reached anyway
    EXPECT_EQ(game.profile().get_gem(), 0);
    EXPECT_EQ(game.creatures('m'), 3);
}

TEST(SummonShop, AFullBoardRefusesWithoutSpending) {
    CollectionGame game;
    game.play(10, 2, HudGame::full_board());
    game.unlocked(2, 1);
    PrefManager::SetInt("gem", 100);
    game.open_summon();
    game.tap("summon_monster_1/buyBtn");
    // A refusal must leave no trace in any of the three records of a payment: the balance, the
    // spend_ruby counter and the currency event.
    EXPECT_EQ(game.profile().get_gem(), 100);
    EXPECT_EQ(PrefManager::GetInt("spend_ruby"), 0);
    EXPECT_TRUE(game.events("qor_using_currency").empty());
}

TEST(SummonShop, GetMoreGemsOpensTheGemShopWithTheBoardStillStopped) {
    CollectionGame game;
    game.play(10, 2);
    game.open_summon();
    game.tap("btn_get_more_gems");
    EXPECT_FALSE(HudGame::shown(game.hud().shop_card));
    EXPECT_TRUE(HudGame::shown(game.hud().shop_gem));
    // The stop has to survive the change from one shop to the other; the board runs again once the
    // gem shop is closed.
    EXPECT_FALSE(game.board().game_run);
    EXPECT_EQ(HudGame::text(game.events("qor_select_content").back(), 2), "get_more_gems");
    game.tap("btn_close_shop_gem");
    EXPECT_TRUE(game.board().game_run);
}
