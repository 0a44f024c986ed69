/*
 * Runs the drag and merge code on a second board whose rules differ from the main scene's. The
 * fixture loads creatures through the main board, stops that board and hands its cells, empty
 * list, camera and layers to the second one, so a single drag has one board to answer it. The
 * tests then read the shared cells, and compare the store, the profile and a recording HUD with
 * their state before the drag.
 */
#include <gtest/gtest.h>

#include "game/board/CadreBoard.h"
#include "game/board/DragMerge.h"
#include "game/core/InstanceSlot.h"
#include "game/hud/UiManager.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// A second board over the main scene's cells with the rules the challenge plays by:
// it waits for its HUD, keeps nothing, counts no tutorial and reveals no level.
class UnstoredBoard final : public engine::Behaviour, public CadreBoard {
public:
    std::vector<engine::Handle<Cadre>> cells, empty;
    engine::Handle<engine::Camera> cam;
    std::uint32_t cell_layer = 0, ground_layer = 0;
    bool run = true, can_move = false;
    std::string type_move;
    engine::Handle<Cadre> clicked, current, previous;
    engine::Handle<engine::GameObject> character;
    int merges = 0;

    // Stays below the fields it is given, because members are initialised in declaration order.
    // The lists and flags are filled after construction, and the drags work on those later values.
    DragMerge hand{*this,
                   {cells, empty, cam, cell_layer, ground_layer, run, can_move, type_move, clicked, current, previous,
                    character},
                   rules()};

    void Awake() override { instance_slot::claim(CadreBoard::instance, *this); }
    void Update() override { hand.update(); }
    void OnDestroy() override { instance_slot::release(CadreBoard::instance, *this); }

    engine::Camera* camera() const override { return cam.get(); }
    bool reveals_new_levels() const override { return hand.rules().reveals_new_levels; }
    void SetActiveAllPlayersAndEnemies(bool isActive) override { hand.SetActiveAllPlayersAndEnemies(isActive); }
    void SetActivePlayerCadre(Cadre* cadre, bool isActive) override { hand.SetActivePlayerCadre(cadre, isActive); }
    void SetEnableUiCanvas(bool) override {}

private:
    // Runs while the board is still being constructed, so it only captures this; the counter is
    // touched later, when a merge happens.
    DragMergeRules rules() {
        DragMergeRules r;
        r.needs_hud = true;
        r.record_merge = [this] { ++merges; };
        return r;
    }
};

struct OtherRules : BoardScene {
    UnstoredBoard* other = nullptr;

    // The main board stands still; the other one takes over its cells.
    void take_over(const std::vector<Placed>& creatures) {
        // Loading goes first: the main board builds the cells and the lists that are copied below.
        load_with(creatures);
        board().game_run = false;
        other = &engine.active_scene().create("OtherBoard").add_component<UnstoredBoard>();
        other->cells = board().list_cadres;
        other->empty = board().list_empty_cadres;
        other->cam = board().cam;
        other->cell_layer = board().cadre_layer;
        other->ground_layer = board().ground_layer;
    }
    // Adds up writes, not values, so storing an unchanged value again would also show.
    int board_writes() {
        int n = 0;
        for (int slot = 0; slot < 15; ++slot) {
            const std::string s = std::to_string(slot);
            n += store->writes["monster_type" + s] + store->writes["warrior_type" + s];
        }
        return n;
    }
};

}  // namespace

TEST_F(OtherRules, ABoardThatNeedsItsHudTakesNoInputWithoutOne) {
    take_over({{0, 'm', 2}, {1, 'm', 2}});
    engine.find_object_of_type<UiManager>()->game_object().destroy();  // the scene's HUD goes
    engine.step();
    // Two m2 creatures would merge here. The same drag succeeds once a HUD exists, so the HUD is
    // the only difference between the two attempts.
    drag({0, 1});
    EXPECT_EQ(at(0), "m2");
    EXPECT_EQ(at(1), "m2");
    add_hud();
    drag({0, 1});
    EXPECT_EQ(at(0), "-");
    EXPECT_EQ(at(1), "m3");
}

TEST_F(OtherRules, MovesAndMergesStoreNothingCountNoTutorialAndRevealNoLevel) {
    take_over({{0, 'w', 3}, {1, 'w', 3}});
    RecordingHud& hud = add_hud();
    profile().set_count_active_warrior(3);
    // Taken after loading, so whatever the setup itself wrote stays out of the comparison.
    const int writes_before = board_writes();

    drag({0, 1});  // a merge at the highest unlocked level
    EXPECT_EQ(at(1), "w4") << "the next level stands at once, without the close-up";
    EXPECT_TRUE(other->run);
    EXPECT_EQ(profile().get_count_active_warrior(), 3);
    EXPECT_EQ(hud.warrior_panels, 0);
    EXPECT_EQ(other->merges, 1);
    // The merge empties cell 0, which joins the end of the empty list.
    EXPECT_EQ(other->empty.back(), other->cells[0]);

    drag({1, 7});  // a move
    EXPECT_EQ(at(7), "w4");
    EXPECT_EQ(at(1), "-");

    EXPECT_EQ(board_writes(), writes_before);
    EXPECT_FALSE(profile().HasMoved());
    EXPECT_FALSE(profile().HasMerged());
    EXPECT_EQ(hud.move_tutorials + hud.merge_tutorials + hud.merge_actions, 0);
    EXPECT_EQ(PrefManager::GetInt(Utility::MERGE_MONSTER), 0) << "the other rules count merges themselves";
}
