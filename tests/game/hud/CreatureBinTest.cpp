#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/board/BoardBin.h"
#include "game/core/Balance.h"
#include "game/hud/CreatureBin.h"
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
    game.tap("btn_monster_");  // a level-1 monster into cell 0: fifteen creatures, no two alike
    ASSERT_EQ(game.profile().getcoin(), 5000 + 1028 - 900);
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
    const int refund = (1028 - 128) / 2;  // half of what the last monster cost
    EXPECT_EQ(HudGame::integer(removed[0], 3), refund);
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
    game.play(0, 20, locked_board());
    PrefManager::SetInt("coin_monster", 4 + 128 * 40);
    drag_to_bin(game, 6);  // a level-7 monster: above the level that asks
    EXPECT_TRUE(game.shown(bin().confirm_panel));
    EXPECT_FALSE(game.board().game_run) << "the board waits for the answer";
    EXPECT_EQ(bin().confirm_text->text, "Remove your level 7 monster?\nYou get " +
                                            std::to_string((4 + 128 * 39) / 2 * 64) + " coins back.");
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

// The refund pays back part of what the creature's level-1 creatures cost at the price of the
// last purchase: buying a creature and binning it at once never pays.
TEST(CreatureBin, RefundNeverPaysForThePurchaseItUndoes) {
    struct Case {
        int price, level, percent, refund;
    };
    const Case cases[] = {
        {4, 1, 50, 0},                      // a fresh profile's price: nothing was paid yet
        {132, 1, 50, 2},                    // the first purchase cost 4
        {1028, 1, 50, 450},
        {1028, 3, 50, 1800},                // worth four level-1 creatures
        {Balance::Top, 20, 99, Balance::Top},  // held at the top of the balance
    };
    for (const Case& c : cases)
        EXPECT_EQ(CreatureBin::Refund(c.price, c.level, c.percent), c.refund) << c.price << " " << c.level;
    for (int paid = 4; paid < 200000; paid += 128 * 37)
        EXPECT_LT(CreatureBin::Refund(paid + 128, 1, 99), paid) << "bought for " << paid;
}
