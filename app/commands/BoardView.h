#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/world/Camera.h"
#include "game/board/Cadre.h"
#include "game/board/CreatureTypes.h"

// The board of whichever battle scene is running, main or challenge, as the console
// reads and drives it.
struct BoardView {
    const std::vector<engine::Handle<Cadre>>* cells = nullptr;  // slot order
    const std::vector<engine::Handle<Cadre>>* empty = nullptr;  // fill order
    bool running = false;                                       // the board's run flag
    const engine::Camera* camera = nullptr;
    // A new creature of that family and level in the first empty cell, as a purchase places it (and saves, in main mode).
    std::function<void(CharacterType family, int level)> place;
};

// Empty while neither the levels scene nor the challenge scene is running.
std::optional<BoardView> running_board();
