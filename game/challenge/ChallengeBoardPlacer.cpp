/*
 * Puts bought creatures on the challenge board; with no board there is no empty cell and placing
 * does nothing.
 */
#include "game/challenge/ChallengeBoardPlacer.h"

#include "game/challenge/ChallengeModeController.h"
#include "game/core/CreatureFamily.h"

bool ChallengeBoardPlacer::has_empty_cell() const {
    const ChallengeModeController* board = ChallengeModeController::Instance.get();
    return board && board->HasEmptyCarde();
}

void ChallengeBoardPlacer::place(CharacterType family) {
    ChallengeModeController* board = ChallengeModeController::Instance.get();
    if (!board) return;
    // The family chooses which of the two add methods is called. Model index 0 goes with level 1.
    with_family(family, [board](auto traits) {
        using Family = decltype(traits);
        (board->*Family::pick(&ChallengeModeController::AddMonsterToScene, &ChallengeModeController::AddWarriorToScene))(
            0, Family::Level::level_1);
    });
}
