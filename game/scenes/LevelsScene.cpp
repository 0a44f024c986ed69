/*
 * Fills the main scene in dependency order: playable content, the arena made from it, the board
 * controller, then the HUD.
 */
#include "game/scenes/LevelsScene.h"

#include "engine/core/Scene.h"
#include "game/board/BoardLayout.h"
#include "game/board/GameController.h"
#include "game/hud/UiManager.h"
#include "game/scenes/Arena.h"
#include "game/scenes/HudBuilder.h"

void build_levels_scene(engine::Scene& scene) {
    const GameContent* content = playable_content();
    if (!content) return;
    Arena arena = build_arena(scene, *content);
    auto& board = scene.create("GameController").add_component<GameController>();
    // Must be set before build_levels_hud, which copies board.cam into the HUD.
    board.cam = &arena.camera;
    board.cadre_layer = BoardLayout::mask(BoardLayout::CadreLayer);
    board.ground_layer = BoardLayout::mask(BoardLayout::GroundLayer);
    board.list_cadres = std::move(arena.cells);
    for (const LevelLineUp& line_up : content->levels) board.levels_list.emplace_back(line_up, *content);
    build_levels_hud(scene, board);
    // Comes after build_levels_hud because that call creates the "UiManager" object looked up
    // here.
    if (engine::GameObject* hud = scene.find("UiManager")) hud->get_component<UiManager>()->cadre_mesh = arena.grid;
}
