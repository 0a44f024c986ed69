/*
 * Plays the board through presses, slides and releases, and compares the outcome in the cells, the
 * roster of active creatures, the list of empty cells and the stored preferences. Stored slots and
 * the level are read when a scene loads, so tests that change them load again before looking. The
 * parameterized suites run one scenario over several creatures or stored values. Merges come in
 * two kinds here: those that finish within the drag, and those that unlock a level and need
 * simulated time to pass for the close-up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioBackend.h"
#include "game/content/GameContent.h"
#include "game/hud/UiManager.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using Board = BoardScene;

// Returns the remaining slots in ascending order, the order in which a fresh board lists its empty
// cells: all_but({12}) gives 0 to 11, then 13 and 14.
std::vector<int> all_but(std::vector<int> skipped) {
    std::vector<int> out;
    for (int i = 0; i < 15; ++i)
        if (std::find(skipped.begin(), skipped.end(), i) == skipped.end()) out.push_back(i);
    return out;
}

}  // namespace

TEST_F(Board, FreshProfileHoldsOneMonsterInSlotTwelveAndListsTheOtherCellsInSlotOrder) {
    load();
    EXPECT_EQ(at(12), "m1");
    // The model lists count from zero while levels count from one, so level 1 is at index 0 and
    // level 5 at index 4.
    EXPECT_TRUE(cell(12).list_dinosaurs[0]->active_self());
    EXPECT_EQ(empty_slots(), all_but({12}));
    ASSERT_EQ(players().list_active_monsters.size(), 1u);
    // The roster must refer to the very object the cell shows, not to an equal one.
    EXPECT_EQ(players().list_active_monsters[0].get(), cell(12).active_monster.get());
    EXPECT_TRUE(board().game_run);
    EXPECT_EQ(Enemies::Instance->list_active_monsters.size(), GameContent::get().levels[0].enemies.size());
}

TEST_F(Board, PurchasesAfterMovingTheStartingMonsterFillSlotOneToFourteenThenTwelve) {
    load();
    // This takes slot 0 off the empty list and puts 12 at its end, which is why 12 is filled last,
    // after 14.
    drag({12, 0});
    ASSERT_EQ(at(0), "m1");
    ASSERT_EQ(at(12), "-");
    std::vector<int> filled;
    for (int i = 0; i < 14; ++i) {
        // The head of the list has to be read before the purchase, since the purchase removes that
        // cell from it.
        const int next = empty_slots().front();
        board().add_monster_to_scene(0, 1);
        filled.push_back(next);
        EXPECT_EQ(at(next), "m1");
    }
    // Fourteen purchases and the moved monster make fifteen creatures, one for each slot.
    std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 12};
    EXPECT_EQ(filled, expected);
    EXPECT_TRUE(board().list_empty_cadres.empty());
    EXPECT_EQ(players().list_active_monsters.size(), 15u);
    board().add_monster_to_scene(0, 1);  // a full board takes nothing
    EXPECT_EQ(players().list_active_monsters.size(), 15u);
}

TEST_F(Board, PressOnAnEmptyCellStartsNoDrag) {
    load();
    press(5);
    EXPECT_FALSE(board().can_move);
    release();
    // A press that lifts nothing must not count as the player's first move, or the move tutorial
    // would end too early.
    EXPECT_FALSE(profile().HasMoved());
}

TEST_F(Board, ReleaseWithoutMovingPutsTheCreatureBackAndStillCountsTheFirstMove) {
    load();
    RecordingHud& hud = add_hud();
    press(12);
    EXPECT_TRUE(board().can_move);
    // At the press the creature's own cell becomes the current target, so a release without any
    // slide has a valid place to drop.
    EXPECT_TRUE(cell(12).active);
    release();
    EXPECT_EQ(at(12), "m1");
    EXPECT_FALSE(cell(12).active);
    EXPECT_FALSE(board().can_move);
    EXPECT_FALSE(cell(12).highlight->highlighted);
    EXPECT_EQ(holder_position(12), anchor(12));
    EXPECT_TRUE(profile().HasMoved());
    EXPECT_EQ(hud.move_tutorials, 1);
    // Repeats the drop on the own cell when HasMoved() is already true, so the HUD must not be
    // told a second time.
    drag({12, 12});
    EXPECT_EQ(hud.move_tutorials, 1) << "only the first move ends the tutorial";
}

TEST_F(Board, DraggedHolderFollowsTheGroundPointAtHalfAUnitAndTheTargetLightsUp) {
    load();
    press(12);
    slide_to(13);
    const glm::vec3 held = holder_position(12);
    EXPECT_FLOAT_EQ(held.y, 0.5f);
    // Only nearness is asked for in x, because the holder follows the finger's ground point and
    // does not snap to the cell's anchor.
    EXPECT_NEAR(held.x, anchor(13).x, 0.6f);
    EXPECT_TRUE(cell(13).highlight->highlighted);
    EXPECT_FALSE(cell(12).highlight->highlighted);
    // The active flag marks the current drop target and moves together with the highlight; at most
    // one of the two cells may carry it.
    EXPECT_TRUE(cell(13).active);
    EXPECT_FALSE(cell(12).active);
    release();
    EXPECT_EQ(at(13), "m1");
    EXPECT_EQ(holder_position(12), anchor(12)) << "the old cell's holder returns; the new cell shows its own monster";
    EXPECT_FALSE(cell(13).highlight->highlighted);
}

TEST_F(Board, DraggingOverAMonsterOfAnotherLevelKeepsThePreviousTarget) {
    load_with({{0, 'm', 3}, {2, 'm', 4}});
    press(0);
    // Passing over the empty slot 1 first gives the drag a target to keep. Level 3 cannot merge
    // with the level 4 in slot 2, so the release lands in slot 1 although the finger is over slot
    // 2.
    slide_to(1);
    slide_to(2);
    EXPECT_EQ(board().current_object.get(), &cell(1));
    release();
    EXPECT_EQ(at(0), "-");
    EXPECT_EQ(at(1), "m3");
    EXPECT_EQ(at(2), "m4");
}

TEST_F(Board, MonsterNeverTargetsAWarriorCellAndReturnsHome) {
    load_with({{0, 'm', 2}, {1, 'w', 2}});
    RecordingHud& hud = add_hud();
    drag({0, 1});
    EXPECT_EQ(at(0), "m2");
    EXPECT_EQ(at(1), "w2");
    EXPECT_EQ(holder_position(0), anchor(0));
    // The warrior's cell is refused although the levels are equal, so no new target was found and
    // no pulse was asked for.
    EXPECT_EQ(hud.vibrations, 0);
}

TEST_F(Board, WarriorMovedToAnEmptyCellIsSavedUnderTheNewSlotAndClearsTheOldOne) {
    load_with({{3, 'w', 5}});
    const Warrior* before = cell(3).active_warrior.get();
    drag({3, 8});
    EXPECT_EQ(at(8), "w5");
    EXPECT_EQ(at(3), "-");
    // Each slot has one stored value per family. A warrior in slot 8 must leave the monster value
    // at 0, because on loading a valid monster value wins over a warrior.
    EXPECT_EQ(stored_warrior(8), 5);
    EXPECT_EQ(stored_monster(8), 0);
    EXPECT_EQ(stored_warrior(3), 0);
    EXPECT_EQ(stored_monster(3), 0);
    EXPECT_FALSE(cell(3).list_warriors[4]->active_self());
    EXPECT_TRUE(cell(8).list_warriors[4]->active_self());
    ASSERT_EQ(players().list_active_warriors.size(), 1u);
    // Each cell has its own set of creature models, so a move switches one off and another on. The
    // roster entry must be exchanged for the new cell's object, or it would point at a hidden
    // warrior.
    EXPECT_NE(players().list_active_warriors[0].get(), before);
    EXPECT_EQ(players().list_active_warriors[0].get(), cell(8).active_warrior.get());
    EXPECT_EQ(empty_slots().back(), 3) << "a cell freed later goes to the end of the fill order";
}

TEST_F(Board, MoveKeepsTheCreaturesPlaceInTheRoster) {
    load_with({{0, 'm', 1}, {1, 'm', 2}, {2, 'm', 3}});
    const Monster* first = cell(0).active_monster.get();
    const Monster* last = cell(2).active_monster.get();
    drag({1, 6});
    ASSERT_EQ(players().list_active_monsters.size(), 3u);
    EXPECT_EQ(players().list_active_monsters[0].get(), first);
    // A move replaces the entry where it stands, while a merge removes both entries and appends
    // the result. Erasing and appending here would turn the order 1, 2, 3 into 1, 3, 2.
    EXPECT_EQ(players().list_active_monsters[1].get(), cell(6).active_monster.get());
    EXPECT_EQ(players().list_active_monsters[2].get(), last);
}

// The highest level of a family, 20 for monsters and 18 for warriors, which has no next level to
// merge into.
struct TopLevel {
    char family;
    int level;
};

// GoogleTest finds this by argument lookup and prints the parameter as "m20" in failure messages
// instead of as raw bytes.
void PrintTo(const TopLevel& c, std::ostream* os) { *os << c.family << c.level; }

class BoardTopLevel : public BoardScene, public ::testing::WithParamInterface<TopLevel> {};

TEST_P(BoardTopLevel, IsNeverAMergeTargetAndTheDraggedOneGoesHome) {
    const TopLevel top = GetParam();
    load_with({{0, top.family, top.level}, {1, top.family, top.level}});
    press(0);
    slide_to(1);
    // Both creatures have the same family and level, which would be enough for a merge at lower
    // levels. Here the own cell stays the target, so the release takes the creature home.
    EXPECT_EQ(board().current_object.get(), &cell(0));
    EXPECT_FALSE(cell(1).highlight->highlighted);
    release();
    const std::string shown = std::string(1, top.family) + std::to_string(top.level);
    EXPECT_EQ(at(0), shown);
    EXPECT_EQ(at(1), shown);
    // A cell has a separate holder for each family, and only the one of the dragged family was
    // moved.
    const auto* holder = top.family == 'm' ? cell(0).dinosaur_parent.get() : cell(0).warriors_parent.get();
    EXPECT_EQ(holder->transform.position(), anchor(0));
    EXPECT_TRUE(board().game_run);
}

// The generated names must be unique and free of spaces and punctuation, as GoogleTest requires
// for parameterized tests.
INSTANTIATE_TEST_SUITE_P(Board, BoardTopLevel, ::testing::Values(TopLevel{'m', 20}, TopLevel{'w', 18}),
                         [](const auto& info) { return info.param.family == 'm' ? "Monster20" : "Warrior18"; });

TEST_F(Board, MergeBelowTheUnlockedLevelShowsTheNextLevelAtOnceAndAppendsItToTheRoster) {
    load_with({{0, 'm', 3}, {1, 'm', 3}, {2, 'm', 2}});
    // With five levels unlocked, merging 3 and 3 gives 4, which is already known. No close-up
    // runs, and everything below can be checked right after the drag.
    profile().set_count_active_monster(5);
    RecordingHud& hud = add_hud();
    const Monster* other = cell(2).active_monster.get();
    drag({0, 1});
    EXPECT_EQ(at(1), "m4");
    EXPECT_EQ(at(0), "-");
    EXPECT_TRUE(cell(1).effect_two->is_playing());
    EXPECT_TRUE(board().game_run);
    EXPECT_EQ(profile().get_count_active_monster(), 5);
    EXPECT_EQ(hud.monster_panels, 0);
    EXPECT_EQ(stored_monster(1), 4);
    EXPECT_EQ(stored_monster(0), 0);
    // Three monsters less the two that merged plus the new one makes two. The bystander moves to
    // the front and the result comes last.
    ASSERT_EQ(players().list_active_monsters.size(), 2u);
    EXPECT_EQ(players().list_active_monsters[0].get(), other);
    EXPECT_EQ(players().list_active_monsters[1].get(), cell(1).active_monster.get());
    EXPECT_EQ(empty_slots().back(), 0);
    EXPECT_EQ(hud.merge_tutorials, 1);
    EXPECT_EQ(hud.merge_actions, 1);
    EXPECT_EQ(PrefManager::GetInt(Utility::MERGE_MONSTER), 1);
}

TEST_F(Board, MergeWithoutAHudCountsNothingForTheHud) {
    load_with({{0, 'w', 2}, {1, 'w', 2}});
    engine.find_object_of_type<UiManager>()->game_object().destroy();  // the scene's HUD goes
    // The step lets the engine finish the removal, so the drag finds no HUD.
    engine.step();
    // Six is above the resulting level 3, which keeps the close-up out of this test.
    profile().set_count_active_warrior(6);
    drag({0, 1});
    EXPECT_EQ(at(1), "w3");
    EXPECT_TRUE(profile().HasMerged());
    EXPECT_EQ(PrefManager::GetInt(Utility::MERGE_MONSTER), 0) << "the merge count lives with the HUD";
}

TEST_F(Board, MergeThatUnlocksALevelRunsTheCloseUpAndWritesTheBoardOnceAfterIt) {
    load();  // a fresh profile: level 1 is the highest unlocked monster
    board().add_monster_to_scene(0, 1);  // into slot 0
    // Saves the purchased monster, so that slot 0 has a stored level 1 to compare with while the
    // close-up runs.
    board().save_details_cadres();
    RecordingHud& hud = add_hud();
    engine::Transform& view = board().cam->transform();
    const glm::vec3 home = view.position();
    // Cleared after the setup, so that the counts below hold only the writes caused by the merge.
    store->writes.clear();

    drag({12, 0});
    EXPECT_FALSE(board().game_run);
    EXPECT_EQ(at(0), "m1") << "the old creature stands until the camera has circled";
    // The close-up moves in for 0.6 seconds, turns for 1.0 and then holds on the new creature for
    // 1.0. At one second the camera is still turning and the old creature is still shown.
    seconds(1.0);
    EXPECT_NE(view.position(), home);
    EXPECT_FALSE(cell(5).game_object().active_self()) << "the rest of the board is hidden";
    EXPECT_TRUE(cell(0).game_object().active_self());
    EXPECT_EQ(stored_monster(0), 1);
    EXPECT_EQ(stored_monster(12), 1);
    // About 2.3 seconds have now passed, which lies in the hold between 1.6 and 2.6: the new
    // creature is visible, but the save is still to come.
    seconds(1.3);
    EXPECT_EQ(at(0), "m2");
    EXPECT_EQ(store->writes["monster_type0"], 0) << "nothing is written before the close-up ends";
    EXPECT_EQ(hud.monster_panels, 0);
    seconds(2.0);

    EXPECT_TRUE(board().game_run);
    // Exactly one write for each of the two slots shows that the board was saved as a whole and
    // not in stages. The old pair stays stored until then, so the merge can be repeated if the
    // game stops earlier.
    EXPECT_EQ(store->writes["monster_type0"], 1);
    EXPECT_EQ(store->writes["monster_type12"], 1);
    EXPECT_EQ(stored_monster(0), 2);
    EXPECT_EQ(stored_monster(12), 0);
    EXPECT_EQ(profile().get_count_active_monster(), 2);
    EXPECT_EQ(hud.monster_panels, 1);
    EXPECT_TRUE(cell(5).game_object().active_self());
    EXPECT_LT(glm::length(view.position() - home), 1e-3f) << "the camera comes back to where it was";
}

TEST_F(Board, NewDropTargetAsksTheHudForAPulseAndNothingPulsesWithoutOne) {
    load();
    drag({12, 13});
    EXPECT_EQ(dynamic_cast<engine::HeadlessHaptics&>(engine.haptics()).pulses, 0);
    RecordingHud& hud = add_hud();
    // The first drag left the monster in slot 13, so the second one starts there.
    press(13);
    slide_to(14);
    EXPECT_EQ(hud.vibrations, 1);
    slide_to(13);  // back over its own cell: a target again
    EXPECT_EQ(hud.vibrations, 2);
    release();
    EXPECT_EQ(at(13), "m1");
}

TEST_F(Board, NoInputWhileTheFightHasStartedOrTheRunGateIsClosed) {
    load();
    RecordingHud& hud = add_hud();
    // The two conditions are closed one at a time, so each must block the drag alone. The last
    // drag shows that opening both again is enough to restore input.
    hud.fight_started = true;
    drag({12, 0});
    EXPECT_EQ(at(12), "m1");
    hud.fight_started = false;
    profile().SetRunGameStatus(false);
    EXPECT_FALSE(profile().CanRunGame());
    drag({12, 0});
    EXPECT_EQ(at(12), "m1");
    profile().SetRunGameStatus(true);
    drag({12, 0});
    EXPECT_EQ(at(0), "m1");
}

// A creature that lands in the target cell while another is being dragged towards it.
struct Bought {
    const char* name;
    char family;
    int level;
};

void PrintTo(const Bought& c, std::ostream* os) { *os << c.name << " (" << c.family << c.level << ")"; }

class BoardBoughtDuringDrag : public BoardScene, public ::testing::WithParamInterface<Bought> {};

// A second finger buys into the very cell the first is dragging to: even a creature the
// dragged one could merge with is kept as it landed, and the dragged one goes home.
TEST_P(BoardBoughtDuringDrag, IsKeptAndTheDraggedOneGoesHome) {
    const Bought bought = GetParam();
    load();
    press(12);
    slide_to(0);  // slot 0 is also the first empty cell: the purchase lands there
    // The target was chosen while the cell was empty. The release must therefore look at the cell
    // again and not rely on the earlier choice.
    ASSERT_EQ(board().current_object.get(), &cell(0));
    // The level is passed twice, first counted from zero and then from one.
    bought.family == 'm' ? board().add_monster_to_scene(bought.level - 1, bought.level)
                         : board().add_warrior_to_scene(bought.level - 1, bought.level);
    release();
    EXPECT_EQ(at(0), std::string(1, bought.family) + std::to_string(bought.level));
    EXPECT_EQ(at(12), "m1");
    EXPECT_EQ(holder_position(12), anchor(12));
    EXPECT_FALSE(cell(0).active);
    EXPECT_FALSE(cell(12).active);
    EXPECT_TRUE(board().game_run) << "no merge started";
    // The dragged creature and the bought one both remain, so neither was merged away, replaced or
    // entered twice.
    EXPECT_EQ(players().list_active_monsters.size() + players().list_active_warriors.size(), 2u);
}

// SameMonster is the critical case: two level 1 monsters could merge, yet a purchase during the
// drag must not start that.
INSTANTIATE_TEST_SUITE_P(Board, BoardBoughtDuringDrag,
                         ::testing::Values(Bought{"SameMonster", 'm', 1}, Bought{"Warrior", 'w', 3},
                                           Bought{"OtherMonster", 'm', 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Board, DragThatMovesOnAfterItsTargetWasTakenFindsANewTarget) {
    load();
    press(12);
    slide_to(0);
    board().add_monster_to_scene(0, 1);
    // Slot 0 was taken after it became the target, but the drag goes on, and the empty slot 1
    // replaces it. Without this slide the monster would return to 12.
    slide_to(1);
    release();
    EXPECT_EQ(at(0), "m1");
    EXPECT_EQ(at(1), "m1");
    EXPECT_EQ(at(12), "-");
}

// The raw values stored for one slot and what should come of them. listed_empty is kept apart from
// shown because a slot with a bad value shows nothing and yet is not offered for purchases.
struct StoredSlot {
    const char* name;
    int monster, warrior;
    const char* shown;  // what the cell holds after loading
    bool listed_empty;
};

void PrintTo(const StoredSlot& c, std::ostream* os) {
    *os << c.name << " (monster " << c.monster << ", warrior " << c.warrior << " -> " << c.shown
        << (c.listed_empty ? ", empty" : "") << ")";
}

class BoardLoad : public BoardScene, public ::testing::WithParamInterface<StoredSlot> {};

TEST_P(BoardLoad, ReadsEachSlotAsStored) {
    const StoredSlot slot = GetParam();
    load();
    // Removes the starting monster of the fresh profile, so that the roster count at the end
    // speaks for slot 4 alone.
    PrefManager::SetInt("monster_type12", 0);
    PrefManager::SetInt("monster_type4", slot.monster);
    PrefManager::SetInt("warrior_type4", slot.warrior);
    load();
    EXPECT_EQ(at(4), slot.shown);
    const auto empty = empty_slots();
    EXPECT_EQ(std::find(empty.begin(), empty.end(), 4) != empty.end(), slot.listed_empty);
    const std::size_t in_roster = players().list_active_monsters.size() + players().list_active_warriors.size();
    EXPECT_EQ(in_roster, std::string(slot.shown) == "-" ? 0u : 1u);
}

// Monsters are valid from 1 to 20 and warriors from 1 to 18. A monster value of 21 is therefore
// passed over and the warrior 4 beside it is shown, while 25 for a warrior leaves nothing to show.
INSTANTIATE_TEST_SUITE_P(Board, BoardLoad,
                         ::testing::Values(StoredSlot{"Nothing", 0, 0, "-", true},
                                           StoredSlot{"BothGiveTheMonster", 5, 3, "m5", false},
                                           StoredSlot{"BadMonsterFallsBackToTheWarrior", 21, 4, "w4", false},
                                           StoredSlot{"BadWarriorAloneIsLeftOut", 0, 25, "-", false},
                                           StoredSlot{"NegativeMonsterIsLeftOut", -1, 0, "-", false},
                                           StoredSlot{"TopLevels", 20, 0, "m20", false},
                                           StoredSlot{"TopWarrior", 0, 18, "w18", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Board, LevelTemplateOfTheStoredLevelHandsItsEnemiesOver) {
    load();
    // The stored level counts from zero, so 13 selects levels[13], and the load after it builds
    // that line-up.
    profile().SetLevel(13);  // level 14, a hard one
    load();
    const LevelLineUp& line_up = GameContent::get().levels[13];
    std::size_t monsters = 0;
    // The comparison adds 1 for a monster and 0 otherwise; the rest of the line-up must be
    // warriors.
    for (const EnemyPlacement& e : line_up.enemies) monsters += e.family == CharacterType::Monster;
    ASSERT_NE(Enemies::Instance.get(), nullptr);
    EXPECT_EQ(Enemies::Instance->list_active_monsters.size(), monsters);
    EXPECT_EQ(Enemies::Instance->list_active_warriors.size(), line_up.enemies.size() - monsters);
    for (auto& m : Enemies::Instance->list_active_monsters) {
        EXPECT_TRUE(m->is_enemy);
        EXPECT_GT(m->transform().position().z, 5.0f) << "enemies stand beyond the board";
    }
}

TEST_F(Board, HidingEverythingLeavesOnlyTheChosenCell) {
    load();
    board().SetActiveAllPlayersAndEnemies(false);
    // The chosen cell is shown after everything is hidden. In the reverse order the general call
    // would hide it again.
    board().SetActivePlayerCadre(&cell(12), true);
    EXPECT_TRUE(cell(12).game_object().active_self());
    EXPECT_FALSE(cell(11).game_object().active_self());
    for (auto& m : Enemies::Instance->list_active_monsters) EXPECT_FALSE(m->game_object().active_self());
    board().SetActiveAllPlayersAndEnemies(true);
    EXPECT_TRUE(cell(11).game_object().active_self());
    for (auto& m : Enemies::Instance->list_active_monsters) EXPECT_TRUE(m->game_object().active_self());
}

TEST_F(Board, SceneTakesItsLineUpsFromTheDataFolderAndStopsCleanlyOnBadData) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("mergefront-board-data-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path shipped = std::filesystem::path(MERGEFRONT_SOURCE_DIR) / "data";
    // levels.json is left out because an edited copy is written below.
    for (const char* file : {"creatures.json", "challenges.json", "daily_tasks.json", "shop.json", "offers.json"})
        std::filesystem::copy_file(shipped / file, folder / file);
    nlohmann::json levels = nlohmann::json::parse(std::ifstream(shipped / "levels.json"));
    // Two warriors replace the enemies of the first level, so the counts after loading show that
    // this folder was read.
    levels["levels"][0]["enemies"] = nlohmann::json::parse(
        R"([{"family": "warrior", "level": 2, "row": 3, "col": 0}, {"family": "warrior", "level": 2, "row": 3, "col": 4}])");
    std::ofstream(folder / "levels.json") << levels.dump();
    GameContent::set_data_folder(folder);
    load();
    EXPECT_EQ(Enemies::Instance->list_active_warriors.size(), 2u);
    EXPECT_TRUE(Enemies::Instance->list_active_monsters.empty());

    // Level 30 is above the top warrior level 18, which makes the line-up invalid while the file
    // is still well-formed JSON.
    levels["levels"][0]["enemies"][0]["level"] = 30;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "broken");
    std::filesystem::copy_file(shipped / "creatures.json", folder / "broken" / "creatures.json");
    std::filesystem::copy_file(shipped / "challenges.json", folder / "broken" / "challenges.json");
    std::ofstream(folder / "broken" / "levels.json") << levels.dump();
    GameContent::set_data_folder(folder / "broken");
    engine.load_scene_now(1);
    // Drops the override at once, so that later tests in this process do not look for data in the
    // folder deleted below.
    GameContent::set_data_folder(std::nullopt);
    EXPECT_TRUE(engine.quit_requested());
    EXPECT_EQ(GameController::Instance.get(), nullptr) << "no board is built from bad data";
    std::filesystem::remove_all(folder);
}
