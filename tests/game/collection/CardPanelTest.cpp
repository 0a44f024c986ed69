/*
 * Opens the card panel through its buttons and compares the cards shown with the counts stored in
 * the preferences, or the logged events with the level played. The counts are stored before the
 * panel is opened, and the board must stand still while it is open and run again once it is
 * closed.
 */
#include <gtest/gtest.h>

#include "game/collection/CardMonster.h"
#include "game/collection/CardWarrior.h"
#include "tests/game/collection/CollectionGame.h"

namespace {

// Which of a family's cards show their picture (the rest are covered).
std::vector<bool> uncovered(const std::vector<engine::Handle<engine::GameObject>>& cards) {
    std::vector<bool> out;
    for (const auto& card : cards) {
        // A card's first child is the picture and the second the cover. Exactly one of them may be
        // active; the check fails for both or neither.
        EXPECT_NE(card->children()[0]->active_self(), card->children()[1]->active_self()) << card->name;
        out.push_back(card->children()[0]->active_self());
    }
    return out;
}

std::vector<bool> first(int n, int of) {
    std::vector<bool> out(of, false);
    for (int i = 0; i < std::max(n, 1); ++i) out[i] = true;  // level 1's card is always shown
    return out;
}

}  // namespace

TEST(CardPanel, EachTabUncoversTheCardsOfTheLevelsReachedSoFar) {
    struct Case {
        int monsters, warriors;
    };
    // Counts outside the list are held at its ends: 25 monsters uncover all 20, and -3 warriors
    // count as 0, which still leaves the first card uncovered.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{5, 2}, Case{20, 18}, Case{25, -3}}) {
        CollectionGame game;
        game.play(10, 2);
        game.unlocked(c.monsters, c.warriors);
        game.tap("btn_card");
        EXPECT_FALSE(game.board().game_run);
        const auto& monsters = game.hud().scroll_monster->get_component_in_children<CardMonster>()->list_monster_cards;
        EXPECT_EQ(uncovered(monsters), first(std::clamp(c.monsters, 0, 20), 20)) << c.monsters;
        game.tap("btn_show_warriors");
        EXPECT_FALSE(HudGame::shown(game.hud().scroll_monster));
        EXPECT_TRUE(HudGame::shown(game.hud().line_warrior));
        const auto& warriors = game.hud().scroll_warrior->get_component_in_children<CardWarrior>()->list_warrior_cards;
        EXPECT_EQ(uncovered(warriors), first(std::clamp(c.warriors, 0, 18), 18)) << c.warriors;
        game.tap("btn_close_card_panel");
        EXPECT_TRUE(game.board().game_run);
    }
}

TEST(CardPanel, OpeningAndClosingLogTheLevelShownAndTheLevelIndex) {
    CollectionGame game;
    game.play(10, 6);  // level 7
    game.tap("btn_card");
    game.tap("btn_close_card_panel");
    const auto opened = game.events("qor_select_content");
    ASSERT_FALSE(opened.empty());
    // The newest event of each name is read. One carries the level number and the other the index
    // counted from 0, so the same level appears as 7 here and as 6 below.
    EXPECT_EQ(HudGame::text(opened.back(), 0), "level_7");
    EXPECT_EQ(HudGame::text(opened.back(), 3), "my_card");
    const auto viewed = game.events("qor_screen_view");
    ASSERT_FALSE(viewed.empty());
    EXPECT_EQ(HudGame::text(viewed.back(), 0), "level_6");
    EXPECT_EQ(HudGame::text(viewed.back(), 1), "my_card");
}
