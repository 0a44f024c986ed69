#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FullBoard.h"
#include "engine/core/Engine.h"
#include "engine/settings/MemorySettingsStore.h"
#include "game/board/GameController.h"
#include "game/content/GameContent.h"
#include "game/core/Utility.h"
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

// Building the main scene on a fresh profile: 15 cells (one holding a creature), the
// sides, 150 level templates, and the level's enemies on the first frame.
static void BM_LevelsSceneLoad(benchmark::State& state) {
    LevelsScene scene;
    for (auto _ : state) {
        scene.engine.load_scene_now(1);
        scene.engine.step();
    }
}
BENCHMARK(BM_LevelsSceneLoad)->Unit(benchmark::kMillisecond);

// The same load with all 15 cells taken: the board's creatures are built with the scene.
static void BM_FullBoardSceneLoad(benchmark::State& state) {
    FullBoard board(FullBoard::Save::Memory);
    for (auto _ : state) {
        board.engine().load_scene_now(1);
        board.engine().step();
    }
}
BENCHMARK(BM_FullBoardSceneLoad)->Unit(benchmark::kMillisecond);

// A merge's frame on the full board: a cell shows a level it never showed since the load
// (a warrior, the bigger of the two), and the frame after it runs.
static void BM_CellShowsANewLevelFrame(benchmark::State& state) {
    FullBoard board(FullBoard::Save::Memory);
    int next = Utility::WarriorsCount;  // the levels left to show before the scene is loaded again
    for (auto _ : state) {
        if (next == 0) {
            state.PauseTiming();
            board.engine().load_scene_now(1);
            board.engine().step();
            next = Utility::WarriorsCount;
            state.ResumeTiming();
        }
        Cadre& cell = *GameController::Instance->list_cadres[1];
        cell.hide_all_warriors();
        cell.active_by_type_warrior(next--);
        board.engine().step();
    }
}
BENCHMARK(BM_CellShowsANewLevelFrame)->Unit(benchmark::kMicrosecond);
