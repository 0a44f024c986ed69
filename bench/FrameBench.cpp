#include <benchmark/benchmark.h>

#include <memory>

#include "bench/OnBothStores.h"
#include "bench/FullBoard.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/settings/MemorySettingsStore.h"
#include "game/board/GameController.h"

// One frame of the loop with nothing in the scene: the engine's own cost per frame.
static void BM_EmptyFrameStep(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::MemorySettingsStore>());
    for (auto _ : state) engine.step();
}
BENCHMARK(BM_EmptyFrameStep);

// One frame of a full board that nobody touches: the creatures idle in their cells, the
// HUD waits for a press.
static void BM_IdleBoardFrame(benchmark::State& state, FullBoard::Save save) {
    FullBoard board(save);
    for (auto _ : state) board.engine().step();
    state.counters["updated_behaviours"] = static_cast<double>(board.engine().updated_behaviour_count());
}
BENCHMARK_ON_BOTH_STORES(BM_IdleBoardFrame);

// One frame of a full board while the finger drags a creature across it: the camera ray,
// the cell and ground ray casts, the creature following the finger.
static void BM_BoardDragFrame(benchmark::State& state, FullBoard::Save save) {
    FullBoard board(save);
    engine::Engine& engine = board.engine();
    GameController& controller = *GameController::Instance;
    const glm::vec2 from = controller.list_cadres[12]->screen_point(*controller.cam);
    const glm::vec2 to = controller.list_cadres[0]->screen_point(*controller.cam);
    engine.input().push({engine::InputEvent::Kind::PointerDown, from});
    engine.step();
    float t = 0.0f;
    for (auto _ : state) {
        t = t >= 1.0f ? 0.0f : t + 0.01f;
        engine.input().push({engine::InputEvent::Kind::PointerMove, from + (to - from) * t});
        engine.step();
    }
}
BENCHMARK_ON_BOTH_STORES(BM_BoardDragFrame);
