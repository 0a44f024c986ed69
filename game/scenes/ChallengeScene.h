#pragma once

namespace engine {
class Scene;
}

// Build index 2, "Challenge": the arena, the challenge board with the six challenge
// line-ups, the run's economy, and the challenge HUD with its coin wheel and win panel.
void build_challenge_scene(engine::Scene& scene);
