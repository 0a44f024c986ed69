#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"

namespace {
// Every scene carries a profile object so that each can start on its own; the one
// from the first scene lives on and later copies remove themselves.
void add_game_manager(engine::Scene& scene) { scene.create("GameManager").add_component<GameManager>(); }

void build_splash(engine::Scene& scene) { add_game_manager(scene); }
void build_levels(engine::Scene& scene) { add_game_manager(scene); }
void build_challenge(engine::Scene& scene) { add_game_manager(scene); }
}  // namespace

void register_game_scenes(engine::Engine& engine) {
    engine.register_scene(0, "splash", build_splash);
    engine.register_scene(1, Utility::MainSceneName, build_levels);
    engine.register_scene(2, Utility::ChallengeSceneName, build_challenge);
}
