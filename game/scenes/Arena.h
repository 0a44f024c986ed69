#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/world/Camera.h"
#include "game/board/Cadre.h"
#include "game/content/GameContent.h"

namespace engine {
class Scene;
}

// What both battle scenes stand on: the camera over the board, the ground with the
// enemy zone beyond it, the fifteen cells with every creature they can show, and the
// two sides.
struct Arena {
    engine::Camera& camera;
    std::vector<engine::Handle<Cadre>> cells;  // slot order
    engine::Handle<engine::GameObject> grid;   // the drawing of the cells, hidden when the fight starts
};

Arena build_arena(engine::Scene& scene, const GameContent& content);

// The scene's content, or none after logging why it cannot be played and asking the
// engine to stop.
const GameContent* playable_content();
