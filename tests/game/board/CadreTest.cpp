/*
 * Covers one board cell: which creatures it shows and makes, and how it raises one by a level
 * after a merge. An upgrade takes one of three paths: a top level only runs the completion, a
 * level not yet unlocked goes through a timed camera close-up, and challenge mode swaps the
 * creature at once. The tests steer this by loading a board, setting the unlocked count in the
 * profile and, for the close-up, stepping time before reading the cell, the profile, the HUD and
 * the camera. The unlocked count must be set after loading and before the upgrade.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/world/Camera.h"
#include "game/board/CreatureFactory.h"
#include "tests/game/board/BoardFixture.h"

namespace {
using Cell = BoardScene;
}

TEST_F(Cell, ShowsOnlyLevelsOfItsFamily) {
    load_with({});
    Cadre& c = cell(3);
    // Monster levels run from 1 to 20, so these are the values just outside; a level's creature
    // sits at index level - 1, which puts 20 at index 19.
    for (int tp : {0, 21}) {
        c.active_by_type_monster(tp);
        EXPECT_FALSE(c.active_monster) << tp;
    }
    // Warriors stop at 18, so 19 is refused here although it is a valid monster level.
    c.active_by_type_warrior(19);
    EXPECT_FALSE(c.active_warrior);
    for (auto& m : c.list_dinosaurs) EXPECT_FALSE(m) << "nothing shown, nothing made";
    c.active_by_type_monster(20);
    EXPECT_TRUE(c.list_dinosaurs[19]->active_self());
    EXPECT_EQ(c.active_monster->game_object().name, "monster_20");
    EXPECT_FALSE(c.has_din) << "showing is not holding: the board sets the flag";
}

// A level's creature is made the first time its cell shows it, and that same object is
// shown again later: a load makes only what the board holds.
TEST_F(Cell, MakesACreatureWhenItsLevelIsFirstShownAndKeepsIt) {
    load_with({{0, 'm', 3}, {1, 'w', 2}});
    // The lists have a place for each level from the start; a handle stays empty until its
    // creature is made, so counting the filled ones counts the creatures.
    const auto made = [](const std::vector<engine::Handle<engine::GameObject>>& list) {
        return std::count_if(list.begin(), list.end(), [](const auto& h) { return static_cast<bool>(h); });
    };
    EXPECT_EQ(made(cell(0).list_dinosaurs) + made(cell(0).list_warriors), 1);
    EXPECT_EQ(made(cell(1).list_dinosaurs) + made(cell(1).list_warriors), 1);
    EXPECT_EQ(made(cell(2).list_dinosaurs) + made(cell(2).list_warriors), 0);

    Cadre& c = cell(0);
    // Kept to compare identity later: showing level 3 again must bring back this object, not an
    // equal new one.
    const engine::GameObject* three = c.list_dinosaurs[2].get();
    c.hide_all_monster();
    c.active_by_type_monster(5);
    ASSERT_TRUE(c.list_dinosaurs[4]);
    EXPECT_EQ(c.active_monster->game_object().name, "monster_5");
    EXPECT_EQ(c.list_dinosaurs[4]->parent(), c.dinosaur_parent.get());
    EXPECT_TRUE(c.active_monster->canvas_parrent) << "with its health bar";
    ASSERT_FALSE(Enemies::Instance->list_active_monsters.empty());
    EXPECT_LT(c.active_monster->creation_order(), Enemies::Instance->list_active_monsters[0]->creation_order())
        << "it steps at its cell's place, before the enemies made after the board";
    frames(1);
    EXPECT_EQ(c.active_monster->max_health, c.active_monster->health) << "it has started like one made with the scene";

    c.hide_all_monster();
    c.active_by_type_monster(3);
    EXPECT_EQ(c.list_dinosaurs[2].get(), three);
    EXPECT_FALSE(c.list_dinosaurs[4]->active_self());
    // Levels 3 and 5 were made once each; showing 3 a second time added neither a handle nor, as
    // the next check tells, a child.
    EXPECT_EQ(made(c.list_dinosaurs), 2);
    EXPECT_EQ(c.dinosaur_parent->children().size(), 2u);
}

TEST_F(Cell, UpgradeOfATopLevelOnlyRunsTheCompletion) {
    load_with({{0, 'm', 20}, {1, 'w', 18}});
    profile().set_count_active_monster(20);
    int completed = 0;
    // No frame runs before the checks, so the completion must be called within the upgrade itself
    // even when there is no higher level; a caller waiting for it would otherwise never go on.
    cell(0).upgrate_level_and_active__monster(20, [&] { ++completed; });
    cell(1).upgrate_level_and_active__warrior(18, [&] { ++completed; });
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(at(0), "m20");
    EXPECT_EQ(at(1), "w18");
    EXPECT_FALSE(cell(0).effect_two->is_playing());
}

TEST_F(Cell, NineteenAtTheUnlockedTopRunsTheCloseUpAndUnlocksTwenty) {
    load_with({{0, 'm', 19}});
    // The count equals the creature's level, so level 20 is new and gets the close-up.
    profile().set_count_active_monster(19);
    RecordingHud& hud = add_hud();
    bool completed = false;
    cell(0).upgrate_level_and_active__monster(19, [&] { completed = true; });
    EXPECT_FALSE(completed);
    // The call only starts the close-up: until it has run, the cell still holds the old level, so
    // callers must wait for the completion before relying on the new one.
    EXPECT_EQ(at(0), "m19");
    seconds(4.0);
    EXPECT_TRUE(completed);
    EXPECT_EQ(static_cast<int>(cell(0).monster_type), 20);
    EXPECT_TRUE(cell(0).list_dinosaurs[19]->active_self());
    EXPECT_FALSE(cell(0).list_dinosaurs[18]->active_self());
    EXPECT_EQ(profile().get_count_active_monster(), 20);
    EXPECT_EQ(hud.monster_panels, 1);
    EXPECT_TRUE(cell(0).active_monster->canvas_parrent->active_self()) << "its health bar is back";
}

TEST_F(Cell, InChallengeModeANewLevelAppearsAtOnceAndStaysLocked) {
    load_with({{0, 'w', 4}});
    profile().set_count_active_warrior(4);
    Utility::CurGameMode = Utility::GameMode::Challenge;
    bool completed = false;
    cell(0).upgrate_level_and_active__warrior(4, [&] { completed = true; });
    // The mode is global, not part of the scene, so it is put back as soon as the one call that
    // needs it has returned.
    Utility::CurGameMode = Utility::GameMode::Main;
    EXPECT_TRUE(completed);
    EXPECT_EQ(static_cast<int>(cell(0).warrior_type), 5);
    EXPECT_TRUE(cell(0).effect_two->is_playing());
    EXPECT_EQ(profile().get_count_active_warrior(), 4);
}

// While the close-up holds on the new creature, the whole of it is in the picture and
// takes a good part of it; once the camera is home, so is its lens.
TEST_F(Cell, TheCloseUpFramesTheWholeNewCreatureAndGivesTheLensBack) {
    struct Case {
        char family;
        int level;  // merged into level + 1
    };
    // The lowest and highest results of a merge in each family: monsters 2 and 20, warriors 2 and
    // 18.
    for (const Case c : {Case{'m', 1}, Case{'m', 19}, Case{'w', 1}, Case{'w', 17}}) {
        SCOPED_TRACE(std::string(1, c.family) + std::to_string(c.level));
        load_with({{12, c.family, c.level}});
        const bool monster = c.family == 'm';
        // Set anew each round, since the round before has raised it: after the first case it
        // stands at 2, while the second needs 19.
        if (monster) profile().set_count_active_monster(c.level);
        else profile().set_count_active_warrior(c.level);
        // Each round loads the scene again, so the camera is fetched after loading, and its lens
        // and place are noted before the close-up changes them.
        engine::Camera& camera = *board().cam;
        const float lens = camera.field_of_view;
        const glm::vec3 home = camera.transform().position();
        if (monster) cell(12).upgrate_level_and_active__monster(c.level, {});
        else cell(12).upgrate_level_and_active__warrior(c.level, {});
        seconds(0.6 + 1.0 + 0.5);  // the move in, the turn, and half the hold on the new creature

        const glm::vec2 size = CreatureFactory::drawn_size(monster ? CharacterType::Monster : CharacterType::Warrior,
                                                           c.level + 1);
        const glm::vec3 feet = cell(12).transform().position();
        float top_y = 1e9f, bottom_y = -1e9f;
        // Feet, top and both sides at half height. The sides are taken at 0.4 of the width, so a
        // creature 2 units wide is tested 0.8 to each side, leaving its outermost tenths
        // unchecked.
        for (const glm::vec3 offset : {glm::vec3(0.0f), glm::vec3(0.0f, size.y, 0.0f), glm::vec3(size.x * 0.4f, size.y * 0.5f, 0.0f),
                                       glm::vec3(-size.x * 0.4f, size.y * 0.5f, 0.0f)}) {
            const glm::vec3 at = camera.world_to_screen(feet + offset);
            // Depth is checked too, because a point behind the camera could still come out with x
            // and y inside the picture.
            EXPECT_GT(at.z, camera.near_clip);
            EXPECT_GE(at.x, 0.0f);
            EXPECT_LE(at.x, camera.viewport.x);
            EXPECT_GE(at.y, 0.0f);
            EXPECT_LE(at.y, camera.viewport.y);
            // Screen y grows downwards, so the smallest value is the top; the starting values lie
            // far outside the picture and give way to the first point.
            top_y = std::min(top_y, at.y);
            bottom_y = std::max(bottom_y, at.y);
        }
        EXPECT_GT(bottom_y - top_y, 0.4f * camera.viewport.y) << "the creature fills the picture";

        seconds(3.0);
        // The lens must be the very value noted before, while the position may differ by a
        // thousandth of a unit.
        EXPECT_EQ(camera.field_of_view, lens);
        EXPECT_LT(glm::distance(camera.transform().position(), home), 1e-3f);
    }
}
