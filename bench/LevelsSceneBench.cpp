#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/settings/MemorySettingsStore.h"
#include "game/content/GameContent.h"
#include "game/scenes/GameScenes.h"

namespace {

struct LevelsScene {
    engine::Engine engine{std::make_unique<engine::MemorySettingsStore>()};
    LevelsScene() {
        register_game_scenes(engine);
        GameContent::get();  // the data files are read once per run, not per load
        engine.load_scene_now(1);
        engine.step();
        engine.step();
    }
};

}  // namespace

// Building the main scene: 15 cells with 38 creatures each, the sides, 150 level
// templates, and the level's enemies on the first frame.
static void BM_LevelsSceneLoad(benchmark::State& state) {
    LevelsScene scene;
    for (auto _ : state) {
        scene.engine.load_scene_now(1);
        scene.engine.step();
    }
}
BENCHMARK(BM_LevelsSceneLoad)->Unit(benchmark::kMillisecond);
