#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/board/BoardBin.h"
#include "game/core/Balance.h"
#include "game/hud/CreatureBin.h"
#include "game/hud/PaidCoins.h"
#include "tests/game/hud/HudGame.h"

namespace {

// A finger from cell `from` to a point of the canvas, over a few frames, as a player drags.
void drag_to(HudGame& game, int from, glm::vec2 end) {
    const glm::vec2 start = game.board().list_cadres[from]->screen_point(*game.board().cam);
    auto& input = game.t.engine.input();
    input.push({engine::InputEvent::Kind::PointerDown, start});
    game.step();
    for (int k = 1; k <= 10; ++k) {
        input.push({engine::InputEvent::Kind::PointerMove, start + (end - start) * (k / 10.0f)});
        game.step();
    }
    input.push({engine::InputEvent::Kind::PointerUp, end});
    game.frames(2);
}

void drag_to_bin(HudGame& game, int from) { drag_to(game, from, BoardBin::get()->centre()); }

void drag_to_cell(HudGame& game, int from, int to) {
    drag_to(game, from, game.board().list_cadres[to]->screen_point(*game.board().cam));
}

CreatureBin& bin() { return *dynamic_cast<CreatureBin*>(BoardBin::get()); }

// Fifteen unequal creatures: monsters 1 to 8 in cells 0 to 7, warriors 1 to 7 in cells 8 to 14.
std::vector<HudGame::Creature> locked_board() {
    std::vector<HudGame::Creature> board;
    for (int i = 0; i < 8; ++i) board.push_back({i, 'm', i + 1});
    for (int i = 0; i < 7; ++i) board.push_back({8 + i, 'w', i + 1});
    return board;
}

}  // namespace

// The dead end a player of both families meets: fourteen unequal creatures, and the next purchase
// makes fifteen. Nothing can be bought or merged until a creature goes into the bin; then one
// purchase sets off merges again.
TEST(CreatureBin, APlayerWhoFillsTheBoardWithUnequalCreaturesLeavesTheDeadEndThroughTheBin) {
    HudGame game;
    std::vector<HudGame::Creature> fourteen = locked_board();
    fourteen.erase(fourteen.begin());  // cell 0 is free
    game.play(5000 + 1028, 20, fourteen);
    PrefManager::SetInt("coin_monster", 1028 - 128);
    PrefManager::SetInt("coin_warrior", 1028);
    PrefManager::SetInt("paid_coin_monster", 254100);  // what the monsters of levels 2 to 8 cost
    game.tap("btn_monster_");  // a level-1 monster into cell 0: fifteen creatures, no two alike
    ASSERT_EQ(game.profile().getcoin(), 5000 + 1028 - 900);
    ASSERT_EQ(PrefManager::GetInt("paid_coin_monster"), 255000) << "the purchase is counted as paid";
    ASSERT_TRUE(game.board().list_empty_cadres.empty());
    PrefManager::SetInt("coin", 5000);
    game.tap("btn_warrior_");
    EXPECT_EQ(game.profile().getcoin(), 5000) << "a full board takes no purchase";

    drag_to_bin(game, 0);  // the level-1 monster
    EXPECT_FALSE(game.board().list_cadres[0]->HasCreature());
    EXPECT_EQ(PrefManager::GetInt("monster_type0"), 0) << "the removal is saved like any board change";
    EXPECT_EQ(game.creatures('m'), 7);
    const auto removed = game.events("qor_remove_creature");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(HudGame::text(removed[0], 0), "level_21");
    EXPECT_EQ(HudGame::text(removed[0], 1), "wumple");
    EXPECT_EQ(HudGame::integer(removed[0], 2), 1);
    // The board's monsters are worth 255 level-1 monsters; the level-1 one holds 1000 of the coins paid.
    const int refund = 1000 / 2;
    EXPECT_EQ(HudGame::integer(removed[0], 3), refund);
    EXPECT_EQ(PrefManager::GetInt("paid_coin_monster"), 254000) << "its share left the board with it";
    game.seconds(2);  // the refund flies to the counter
    EXPECT_EQ(game.profile().getcoin(), 5000 + refund);

    // A warrior bought into the freed cell pairs with the level-1 warrior: the board moves again.
    game.tap("btn_warrior_");
    EXPECT_EQ(game.profile().getcoin(), 5000 + refund - 1028);
    drag_to_cell(game, 0, 8);
    game.run_until([&] { return game.board().game_run; }, 10);
    EXPECT_EQ(static_cast<int>(game.board().list_cadres[8]->warrior_type), 2);
    EXPECT_EQ(game.board().list_empty_cadres.size(), 1u);

    game.start(1);  // the next attempt rebuilds the board from the profile
    game.frames(2);
    EXPECT_FALSE(game.board().list_cadres[0]->HasCreature());
    EXPECT_EQ(game.creatures('m'), 7);
}

TEST(CreatureBin, AStrongCreatureGoesOnlyOnceThePlayerConfirms) {
    HudGame game;
    game.play(0, 20, locked_board(), {{"paid_coin_monster", 255 * 200}});
    drag_to_bin(game, 6);  // a level-7 monster: above the level that asks
    EXPECT_TRUE(game.shown(bin().confirm_panel));
    EXPECT_FALSE(game.board().game_run) << "the board waits for the answer";
    // Worth 64 of the 255 level-1 monsters the board's monsters are worth: half of 64 x 200.
    EXPECT_EQ(bin().confirm_text->text, "Remove your level 7 monster?\nYou get 6400 coins back.");
    game.tap("btn_bin_keep");
    EXPECT_FALSE(game.shown(bin().confirm_panel));
    EXPECT_TRUE(game.board().game_run);
    EXPECT_EQ(static_cast<int>(game.board().list_cadres[6]->monster_type), 7);
    EXPECT_TRUE(game.events("qor_remove_creature").empty());

    drag_to_bin(game, 6);
    game.tap("btn_bin_remove");
    EXPECT_FALSE(game.board().list_cadres[6]->HasCreature());
    EXPECT_EQ(PrefManager::GetInt("monster_type6"), 0);
    EXPECT_EQ(game.events("qor_remove_creature").size(), 1u);

    PrefManager::SetInt("paid_coin_monster", 0);  // the level-8 monster came free
    drag_to_bin(game, 7);
    EXPECT_EQ(bin().confirm_text->text, "Remove your level 8 monster?\nYou get no coins back.");
    game.tap("btn_bin_keep");

    drag_to_bin(game, 4);  // level 5: taken at once
    EXPECT_FALSE(game.shown(bin().confirm_panel));
    EXPECT_FALSE(game.board().list_cadres[4]->HasCreature());
}

TEST(CreatureBin, ADropBesideTheBinOrOnAnotherCellRemovesNothing) {
    HudGame game;
    game.play(0, 20, locked_board());
    drag_to(game, 2, BoardBin::get()->centre() + glm::vec2(0, 160));  // just below the bin, off the board
    drag_to_cell(game, 3, 9);  // onto a creature it cannot merge with
    EXPECT_EQ(game.creatures('m'), 8);
    EXPECT_EQ(game.creatures('w'), 7);
    EXPECT_TRUE(game.events("qor_remove_creature").empty());
}

// The refund is part of the creature's share of the coins paid for its family's creatures on the
// board, so a creature that came free brings back nothing paid for another, and binning a whole
// board pays back at most that part of what its purchases cost.
TEST(CreatureBin, RefundPaysBackOnlyPartOfWhatWasPaid) {
    struct Case {
        int paid, worth, family_worth, percent, refund;
    };
    const Case cases[] = {
        {0, 1, 1, 50, 0},             // everything came free (ads, offers, the summon shop)
        {1000, 1, 1, 50, 500},        // the family's only creature
        {1000, 1, 4, 50, 125},        // a quarter of what the family is worth
        {1000, 8, 10, 50, 400},       // a level-4 creature beside a level-2 one
        {1000, 3, 2, 50, 500},        // never more than everything paid
        {1000, 1, 0, 50, 0},          // a board that holds nothing of the family
        {Balance::Top, 1 << 19, 1 << 19, 99, static_cast<int>(Balance::Top * 0.99)},  // no overflow
    };
    for (const Case& c : cases)
        EXPECT_EQ(CreatureBin::Refund(c.paid, c.worth, c.family_worth, c.percent), c.refund)
            << c.paid << " " << c.worth << "/" << c.family_worth;

    // Binning a board one creature at a time, strongest or weakest first.
    for (const std::vector<int>& levels : {std::vector<int>{1, 1, 2, 3, 5, 9}, std::vector<int>{9, 5, 3, 2, 1, 1}}) {
        int paid = 987654, worth = 0;
        for (int level : levels) worth += 1 << (level - 1);
        std::int64_t refunds = 0;
        for (int level : levels) {
            refunds += CreatureBin::Refund(paid, 1 << (level - 1), worth, 50);
            paid -= PaidCoins::share(paid, 1 << (level - 1), worth);
            worth -= 1 << (level - 1);
        }
        EXPECT_LE(refunds, 987654 / 2);
        EXPECT_GE(refunds, 987654 / 2 - static_cast<int>(levels.size()));  // only the rounding is kept
        EXPECT_EQ(paid, 0) << "the last creature takes what is left";
    }
}

// Late in the game, two creatures for a rewarded ad straight into the bin: nobody paid for them,
// so they bring no coins back (at half the family's last price they once paid for a creature a bin).
TEST(CreatureBin, CreaturesGivenForAnAdBringNoCoinsBack) {
    HudGame game;
    game.play(0, 120, {}, {{"coin_warrior", 60004}});
    ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));
    game.step();
    game.tap("btn_warrior_ads");
    ASSERT_TRUE(game.run_until([&] { return !game.house_ad_showing(); }, 10.0));
    game.seconds(1);
    ASSERT_EQ(game.creatures('w'), 2);

    for (int cell = 0; cell < 15; ++cell)
        if (game.board().list_cadres[cell]->HasCreature()) drag_to_bin(game, cell);
    game.seconds(2);
    EXPECT_EQ(game.creatures('w'), 0);
    const auto removed = game.events("qor_remove_creature");
    ASSERT_EQ(removed.size(), 2u);
    for (const auto& r : removed) EXPECT_EQ(HudGame::integer(r, 3), 0);
    EXPECT_EQ(game.profile().getcoin(), 0);
}

// A profile saved before the paid coins were kept counts its creatures as bought, as many as the
// price says were bought, at the average of those prices; a fresh profile's first monster was a gift.
TEST(CreatureBin, AnOlderProfilesCreaturesCountAsBoughtAtTheAveragePrice) {
    {
        HudGame fresh;
        fresh.start(1);
        fresh.frames(2);
        ASSERT_TRUE(fresh.board().list_cadres[12]->HasCreature());
        EXPECT_EQ(PrefManager::GetInt("paid_coin_monster", -1), 0);
    }
    HudGame game;
    game.play(0, 20, {{0, 'm', 3}, {1, 'm', 1}}, {{"coin_monster", 4 + 128 * 10}});
    PrefManager::DeleteKey("paid_coin_monster");
    PrefManager::DeleteKey("paid_coin_warrior");
    game.start(1);
    game.frames(2);
    const int average = (4 + (4 + 128 * 9)) / 2;  // of the ten purchases the price went through
    EXPECT_EQ(PrefManager::GetInt("paid_coin_monster"), 5 * average) << "worth five level-1 monsters";
    EXPECT_EQ(PrefManager::GetInt("paid_coin_warrior", -1), 0) << "no warrior was ever bought";
    drag_to_bin(game, 0);
    game.seconds(2);
    EXPECT_EQ(game.profile().getcoin(), 5 * average * 4 / 5 / 2);
}
