#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "game/board/Cadre.h"
#include "game/board/CadreBoard.h"
#include "game/board/DragMerge.h"
#include "game/board/LevelTemplate.h"
#include "game/core/RunGate.h"

// The main-mode board: rebuilds the player's cells from the profile when the scene
// starts, brings in the current level's enemies, and hands the finger to the board's
// drag and merge with the main mode's rules: the first move and merge end tutorial
// steps, merges feed the level's ledger, new levels are revealed, and the board is
// written back after every change. It backs the run gate in main mode.
class GameController : public engine::Behaviour, public RunGate, public CadreBoard {
public:
    static inline engine::Handle<GameController> Instance;

    engine::Handle<engine::Camera> cam;
    std::uint32_t cadre_layer = 0;  // layer masks
    std::uint32_t ground_layer = 0;
    std::vector<engine::Handle<Cadre>> list_cadres;        // slot order: the index is the stored slot number
    std::vector<engine::Handle<Cadre>> list_empty_cadres;  // the order new creatures fill them in
    std::vector<LevelTemplate> levels_list;                // by level index
    engine::Handle<engine::Canvas> uiCanvas;               // the HUD canvas the close-up hides
    bool game_run = true;
    bool can_move = false;
    std::string type_move;  // "monster" or "warrior"
    engine::Handle<Cadre> clicked_object;
    engine::Handle<Cadre> current_object;
    engine::Handle<Cadre> previous_object;
    engine::Handle<engine::GameObject> character;  // the holder being dragged

    void Awake() override;
    void Start() override;
    void Update() override { drag_merge_.update(); }
    void OnDestroy() override;

    bool IsGameRunning() const override { return game_run; }
    void SetGameRunning(bool running) override { game_run = running; }

    // A new creature in the first empty cell; index is level - 1. The caller saves the board.
    void add_monster_to_scene(int index, int level);
    void add_warrior_to_scene(int index, int level);
    void save_details_cadres();
    // The bin's removal: the creature leaves the board and the board is saved.
    void remove_from_board(Cadre& cell) { drag_merge_.remove(cell); }
    void get_to_list_empty_cadres(Cadre* cdr) { drag_merge_.get_to_list_empty_cadres(cdr); }
    void delete_from_list_cadres(Cadre* cdr) { drag_merge_.delete_from_list_cadres(cdr); }

    void SetActiveAllPlayers(bool isActive) { drag_merge_.SetActiveAllPlayers(isActive); }
    void SetActiveAllEnemies(bool isActive) { drag_merge_.SetActiveAllEnemies(isActive); }
    void SetActiveAllPlayersAndEnemies(bool isActive) override { drag_merge_.SetActiveAllPlayersAndEnemies(isActive); }
    void SetActivePlayerCadre(Cadre* cadre, bool isActive) override {
        drag_merge_.SetActivePlayerCadre(cadre, isActive);
    }
    void SetEnableUiCanvas(bool isEnable) override;

    engine::Camera* camera() const override { return cam.get(); }
    bool reveals_new_levels() const override { return drag_merge_.rules().reveals_new_levels; }

private:
    void load_details_cadres();
    DragMergeRules main_rules();

    DragMerge drag_merge_{*this,
                    {list_cadres, list_empty_cadres, cam, cadre_layer, ground_layer, game_run, can_move, type_move,
                     clicked_object, current_object, previous_object, character},
                    main_rules()};
};
