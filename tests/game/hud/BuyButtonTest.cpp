/*
 * Drives a single warrior BuyButton against a small wallet and board written for the purpose,
 * without the rest of the HUD. A purchase takes coins from the wallet, raises its price and puts a
 * creature on the board, and the tests read the outcome back from the plain fields of those two.
 * The scene struct holds everything the button works on, so each test builds a fresh one and no
 * balance or price carries over.
 */
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/settings/MemorySettingsStore.h"
#include "game/hud/BuyButton.h"

namespace {

// A wallet of its own, as a challenge run keeps: its coins and prices, nowhere else.
struct RunWallet : CoinWallet {
    int balance = 0;
    std::map<CharacterType, int> prices{{CharacterType::Warrior, 4}, {CharacterType::Monster, 4}};

    int coins() const override { return balance; }
    void pay(int amount) override { balance -= amount; }
    // A family without an entry throws here, while raise_price would quietly add one starting from
    // zero, so both families are listed in the map above.
    int price(CharacterType family) const override { return prices.at(family); }
    void raise_price(CharacterType family) override { prices[family] += PriceStep; }
};

// A board with a fixed number of free cells that remembers what it was given.
struct CountingBoard : CreaturePlacer {
    int free_cells = 15;
    std::vector<CharacterType> placed;
    int saves = 0;

    bool has_empty_cell() const override { return free_cells > 0; }
    // Takes a cell without checking that one is left: the caller has to ask has_empty_cell first,
    // or the count goes negative.
    void place(CharacterType family) override {
        --free_cells;
        placed.push_back(family);
    }
    void save() override { ++saves; }
};

// Adds nothing to Behaviour; it only gives place_free's routine a component to run on.
struct RoutineHost : engine::Behaviour {};

struct BuyButtonScene {
    engine::Engine engine{std::make_unique<engine::MemorySettingsStore>()};
    RunWallet wallet;
    CountingBoard board;
    engine::GameObject& root = engine.active_scene().create("Buy");
    engine::Handle<engine::GameObject> coin_face = &root.add_child("coin_face");
    engine::Handle<engine::GameObject> ads_face = &root.add_child("ads_face");
    engine::Handle<engine::Text> price = &coin_face->add_component<engine::Text>();
    // Declared last because members are built in order: the wallet, board, faces and price text it
    // receives must already exist.
    BuyButton warriors{CharacterType::Warrior, wallet, board, coin_face, ads_face, price};

    bool shows_coin_face() const { return coin_face->active_self() && !ads_face->active_self(); }
    bool shows_ads_face() const { return ads_face->active_self() && !coin_face->active_self(); }
};

const std::string kCoin = "<sprite=\"ic_coin\" index=0>";

}  // namespace

TEST(BuyButton, APurchasePaysTheButtonsWalletAndRaisesOnlyItsFamilysPrice) {
    BuyButtonScene s;
    // Enough for exactly two purchases: 140 - 4 - 132 leaves 4, while the price climbs 4, 132,
    // 260.
    s.wallet.balance = 140;
    EXPECT_EQ(s.warriors.buy(), 4);
    EXPECT_EQ(s.warriors.buy(), 132);
    EXPECT_EQ(s.wallet.balance, 4);
    EXPECT_EQ(s.wallet.prices[CharacterType::Warrior], 260);
    EXPECT_EQ(s.wallet.prices[CharacterType::Monster], 4);
    EXPECT_EQ(s.price->text, kCoin + "260");
    EXPECT_EQ(s.board.placed, std::vector<CharacterType>(2, CharacterType::Warrior));
    EXPECT_EQ(s.board.saves, 2);

    // 4 coins buy no 260-coin warrior: nothing is placed, paid or repriced.
    EXPECT_EQ(s.warriors.buy(), std::nullopt);
    EXPECT_EQ(s.wallet.balance, 4);
    EXPECT_EQ(s.wallet.prices[CharacterType::Warrior], 260);
    EXPECT_EQ(s.board.placed.size(), 2u);
}

TEST(BuyButton, TheFaceFollowsTheBalanceButASwitchAfterAPurchaseOnlyEverTurnsToTheAdvertisement) {
    struct Case {
        int balance;
        bool coin_face;
    };
    // The price is 4, so these balances lie one below it, exactly on it and one above: an exact
    // match still counts as affordable.
    for (const Case c : {Case{3, false}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(c.balance);
        BuyButtonScene s;
        s.wallet.balance = c.balance;
        // Emptied first, so that a caption found afterwards can only have been written by
        // show_face.
        s.price->text.clear();
        s.warriors.show_face();
        EXPECT_EQ(s.shows_coin_face(), c.coin_face);
        EXPECT_EQ(s.shows_ads_face(), !c.coin_face);
        EXPECT_EQ(s.price->text, c.coin_face ? kCoin + "4" : "");  // a hidden coin face keeps its old caption
    }

    BuyButtonScene s;
    // 100 coins cover the price of 4, yet the hidden coin face must stay hidden: this call never
    // turns a button back to coins.
    s.wallet.balance = 100;
    s.coin_face->set_active(false);  // as the tutorial may leave it
    s.warriors.switch_to_ads_when_short();
    EXPECT_FALSE(s.coin_face->active_self());
    s.wallet.balance = 0;
    s.coin_face->set_active(true);
    s.warriors.switch_to_ads_when_short();
    EXPECT_TRUE(s.shows_ads_face());
}

TEST(BuyButton, FreeCreaturesComeApartAndATurnThatFindsTheBoardFullIsSkippedWithoutWaiting) {
    BuyButtonScene s;
    // One cell for three creatures: the first turn fills it and the other two find the board full.
    s.board.free_cells = 1;
    s.wallet.balance = 50;
    int placed = 0;
    auto& host = s.root.add_component<RoutineHost>();
    s.engine.step();
    host.start_routine(s.warriors.place_free(3, [&placed] { ++placed; }));
    EXPECT_EQ(placed, 1);  // the first comes at once
    EXPECT_EQ(s.board.saves, 1) << "a granted creature is saved in the frame it is placed";
    for (int frame = 0; frame < 30; ++frame) s.engine.step();
    EXPECT_EQ(s.board.saves, 1) << "the turns that found the board full placed and saved nothing";
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(s.board.placed, std::vector<CharacterType>{CharacterType::Warrior});
    EXPECT_EQ(s.wallet.balance, 50);
    EXPECT_EQ(s.wallet.prices[CharacterType::Warrior], 4);
}
