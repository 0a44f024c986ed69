#pragma once

namespace engine {
class Scene;
}

// Build index 1, "levels": the arena, the board controller with a template for each
// of the 150 levels, and the main HUD.
void build_levels_scene(engine::Scene& scene);
