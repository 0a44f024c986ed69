/*
 * Looks for a running board, the main mode's first and then the challenge's, and wraps it in one
 * common BoardView. The view points into the controller's own lists, so it must not outlive that
 * controller.
 */
#include "app/commands/BoardView.h"

#include "game/board/GameController.h"
#include "game/challenge/ChallengeModeController.h"

std::optional<BoardView> running_board() {
    if (GameController* board = GameController::Instance.get()) {
        // The callback keeps a handle rather than the raw pointer, so calling it after the
        // controller is gone does nothing.
        const engine::Handle<GameController> handle = board;
        return BoardView{&board->list_cadres, &board->list_empty_cadres, board->game_run, board->cam.get(),
                         [handle](CharacterType family, int level) {
                             if (!handle) return;
                             // Takes a zero-based index and the level itself: level 3 passes 2 and
                             // 3.
                             family == CharacterType::Monster ? handle->add_monster_to_scene(level - 1, level)
                                                              : handle->add_warrior_to_scene(level - 1, level);
                             handle->save_details_cadres();
                         }};
    }
    if (ChallengeModeController* board = ChallengeModeController::Instance.get()) {
        const engine::Handle<ChallengeModeController> handle = board;
        // Challenge placements are not saved here, unlike those in main mode.
        return BoardView{&board->ListCarde, &board->listEmptyCarde, board->CanRunGame, board->cam.get(),
                         [handle](CharacterType family, int level) {
                             if (!handle) return;
                             family == CharacterType::Monster
                                 ? handle->AddMonsterToScene(level - 1, static_cast<monster_type_enum>(level))
                                 : handle->AddWarriorToScene(level - 1, static_cast<warrior_type_enum>(level));
                         }};
    }
    return std::nullopt;
}
