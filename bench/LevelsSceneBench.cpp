#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/settings/MemorySettingsStore.h"
#include "game/board/GameController.h"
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

// One frame of the board while the finger drags a creature: three ray casts and the follow.
static void BM_BoardDragFrame(benchmark::State& state) {
    LevelsScene scene;
    GameController& board = *GameController::Instance;
    const glm::vec2 from = board.list_cadres[12]->screen_point(*board.cam);
    const glm::vec2 to = board.list_cadres[0]->screen_point(*board.cam);
    auto& input = scene.engine.input();
    input.push({engine::InputEvent::Kind::PointerDown, from});
    scene.engine.step();
    float t = 0.0f;
    for (auto _ : state) {
        t = t >= 1.0f ? 0.0f : t + 0.01f;
        input.push({engine::InputEvent::Kind::PointerMove, from + (to - from) * t});
        scene.engine.step();
    }
}
BENCHMARK(BM_BoardDragFrame)->Unit(benchmark::kMicrosecond);
