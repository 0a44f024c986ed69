/*
 * Passes creature placement on to the current GameController, looked up anew on each call; without
 * one, placing and saving do nothing. place() neither checks for room nor saves, so callers use
 * has_empty_cell() and save() around it.
 */
#include "game/hud/MainBoardPlacer.h"

#include "game/board/GameController.h"
#include "game/core/CreatureFamily.h"

bool MainBoardPlacer::has_empty_cell() const {
    const GameController* board = GameController::Instance.get();
    return board && !board->list_empty_cadres.empty();
}

void MainBoardPlacer::place(CharacterType family) {
    GameController* board = GameController::Instance.get();
    if (!board) return;
    with_family(family, [board](auto traits) {
        using Family = decltype(traits);
        (board->*Family::pick(&GameController::add_monster_to_scene, &GameController::add_warrior_to_scene))(0, 1);
    });
}

void MainBoardPlacer::save() {
    if (GameController* board = GameController::Instance.get()) board->save_details_cadres();
}
