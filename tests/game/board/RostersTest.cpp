/*
 * Checks how a side's roster of live creatures is drawn from, edited and filled from a level
 * template. The fixture places creatures on board cells and the tests compare roster entries by
 * pointer, so identity counts rather than type or level. Each test loads its own board first,
 * since the rosters start from what that load placed.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/board/ManageLevel.h"
#include "tests/game/board/BoardFixture.h"

namespace {
using Rosters = BoardScene;
}

TEST_F(Rosters, RandomChoiceIsNoneOnAnEmptyRosterAndReachesEveryEntry) {
    load_with({{0, 'm', 1}, {1, 'm', 2}, {2, 'm', 3}});
    EXPECT_EQ(players().get_active_warrior(), nullptr);
    std::set<Monster*> seen;
    // With three entries and even odds, 200 draws miss one with a chance of about 3 * (2/3)^200,
    // so a failure points at the choice, not at luck.
    for (int i = 0; i < 200; ++i) seen.insert(players().get_active_monster());
    EXPECT_EQ(seen, (std::set<Monster*>{cell(0).active_monster.get(), cell(1).active_monster.get(),
                                        cell(2).active_monster.get()}));
}

TEST_F(Rosters, ChangeAndRemoveTouchOnlyTheFirstMatchingEntry) {
    load_with({{0, 'm', 1}, {1, 'm', 2}});
    Players& side = players();
    Monster* first = cell(0).active_monster.get();
    Monster* second = cell(1).active_monster.get();
    cell(5).active_by_type_monster(5);  // shown, but neither held nor in the roster
    Monster* stranger = cell(5).active_monster.get();
    side.change_monster(stranger, first);
    EXPECT_EQ(side.list_active_monsters, (std::vector<engine::Handle<Monster>>{first, second}));
    // The roster takes duplicates: it now reads first, second, first, so the next change must hit
    // index 0 alone.
    side.add_to_list_active_monster(first);
    side.change_monster(first, stranger);
    EXPECT_EQ(side.list_active_monsters, (std::vector<engine::Handle<Monster>>{stranger, second, first}));
    side.remove_from_list_monster(first);
    side.remove_from_list_monster(first);  // nothing left to remove
    EXPECT_EQ(side.list_active_monsters, (std::vector<engine::Handle<Monster>>{stranger, second}));
}

TEST_F(Rosters, TemplateWithoutWarriorsLeavesTheEnemyWarriorsAsTheyWere) {
    load();  // level 1: one enemy monster, no warriors
    Enemies& enemies = *Enemies::Instance;
    ASSERT_EQ(enemies.list_active_monsters.size(), 1u);
    ASSERT_TRUE(enemies.list_active_warriors.empty());
    cell(7).active_by_type_warrior(1);
    cell(7).active_by_type_monster(1);
    Warrior* kept = cell(7).active_warrior.get();
    enemies.list_active_warriors.emplace_back(kept);
    auto& level = engine.active_scene().create("Template").add_component<ManageLevel>();
    // Only list_monster is filled; the template's empty warrior list must not wipe the entry put
    // in by hand above.
    level.list_monster.emplace_back(cell(7).active_monster.get());
    level.add_to_lists_enemies();
    EXPECT_EQ(enemies.list_active_monsters.size(), 1u);
    EXPECT_EQ(enemies.list_active_monsters[0].get(), level.list_monster[0].get()) << "a new list replaces the roster";
    ASSERT_EQ(enemies.list_active_warriors.size(), 1u);
    EXPECT_EQ(enemies.list_active_warriors[0].get(), kept);
}
