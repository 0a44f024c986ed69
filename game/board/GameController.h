#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "game/board/Cadre.h"
#include "game/board/LevelTemplate.h"
#include "game/core/RunGate.h"

// The main-mode board: rebuilds the player's cells from the profile when the scene
// starts, brings in the current level's enemies, turns the finger into picks, drags,
// moves and merges between battles, and writes the board back after every change.
// It backs the run gate in main mode.
class GameController : public engine::Behaviour, public RunGate {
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
    void Update() override;
    void OnDestroy() override;

    bool IsGameRunning() const override { return game_run; }
    void SetGameRunning(bool running) override { game_run = running; }

    // A new creature in the first empty cell; index is level - 1. The caller saves the board.
    void add_monster_to_scene(int index, int level);
    void add_warrior_to_scene(int index, int level);
    void save_details_cadres();
    void get_to_list_empty_cadres(Cadre* cdr);
    void delete_from_list_cadres(Cadre* cdr);

    void SetActiveAllPlayers(bool isActive);
    void SetActiveAllEnemies(bool isActive);
    void SetActiveAllPlayersAndEnemies(bool isActive);
    void SetActivePlayerCadre(Cadre* cadre, bool isActive);
    void SetEnableUiCanvas(bool isEnable);

private:
    void load_details_cadres();
    std::optional<engine::RaycastHit> cast(std::uint32_t layer_mask) const;
    void pick();
    void choose_target();
    void follow();
    void drop();
    // A cell that got a new creature while it was the drop target stops being one.
    void release_taken_target(Cadre& cell);
    template <class Family>
    void place(int index, int level);
    template <class Family>
    void drop_on(Cadre& from, Cadre& to);
    template <class Family>
    void move(Cadre& from, Cadre& to);
    template <class Family>
    void merge(Cadre& from, Cadre& to);
};
