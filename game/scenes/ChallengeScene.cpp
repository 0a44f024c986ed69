/*
 * Assembles the challenge scene by building the arena, handing its camera and cells to the board
 * controller, and then joining the HUD to the arena's grid.
 */
#include "game/scenes/ChallengeScene.h"

#include "engine/core/Scene.h"
#include "game/board/BoardLayout.h"
#include "game/challenge/ChallengeModeController.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/challenge/ChallengeUiManager.h"
#include "game/scenes/Arena.h"
#include "game/scenes/ChallengeHudBuilder.h"

void build_challenge_scene(engine::Scene& scene) {
    const GameContent* content = playable_content();
    // The engine has already been asked to quit, so the scene is left empty.
    if (!content) return;
    Arena arena = build_arena(scene, *content);
    scene.create("ChallengeModeManager").add_component<ChallengeModeManager>();
    auto& board = scene.create("ChallengeModeController").add_component<ChallengeModeController>();
    board.cam = &arena.camera;
    board.cardeLayerMask = BoardLayout::mask(BoardLayout::CadreLayer);
    board.groundLayerMask = BoardLayout::mask(BoardLayout::GroundLayer);
    // The cells are moved out, so arena.cells must not be read after this; arena.grid is still
    // good below.
    board.ListCarde = std::move(arena.cells);
    for (const LevelLineUp& line_up : content->challenges) board.levelList.emplace_back(line_up, *content);
    build_challenge_hud(scene);
    // The manager exists only once build_challenge_hud has run.
    if (engine::GameObject* hud = scene.find("ChallengeUiManager"))
        hud->get_component<ChallengeUiManager>()->cadre_mesh = arena.grid;
}
