/*
 * Maps each build index and scene name to the function that fills the scene; the levels and
 * challenge builders are wrapped so that the shared objects come first, while the splash builder
 * adds them itself and is registered directly.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/core/Utility.h"
#include "game/scenes/ChallengeScene.h"
#include "game/scenes/LevelsScene.h"
#include "game/scenes/SharedObjects.h"
#include "game/scenes/SplashScene.h"

namespace {
void build_levels(engine::Scene& scene) {
    add_shared_objects(scene);
    build_levels_scene(scene);
}
void build_challenge(engine::Scene& scene) {
    add_shared_objects(scene);
    build_challenge_scene(scene);
}
}  // namespace

void register_game_scenes(engine::Engine& engine) {
    engine.register_scene(0, "splash", build_splash_scene);
    engine.register_scene(1, Utility::MainSceneName, build_levels);
    engine.register_scene(2, Utility::ChallengeSceneName, build_challenge);
}
