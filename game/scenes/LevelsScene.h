#pragma once

namespace engine {
class Scene;
}

// Build index 1, "levels": the camera over the board, the ground, the fifteen cells
// with every creature they can show, the two sides, the board controller with a
// template for each of the 150 levels, and the enemy zone beyond the board.
void build_levels_scene(engine::Scene& scene);
