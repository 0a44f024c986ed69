#include <benchmark/benchmark.h>

#include "bench/OnBothStores.h"
#include "bench/FullBattle.h"

// One frame of a full battle: creatures chasing, striking and turning, arrows flying and
// landing, coin texts floating, health bars facing the camera, the defeat checks.
static void BM_BattleFrameStep(benchmark::State& state, FullBoard::Save save) {
    FullBattle battle(FullBattle::Fight::Endless, save);
    long arrows = 0, samples = 0, frame = 0;
    for (auto _ : state) {
        battle.engine.step();
        if (++frame % 64 == 0) {  // a sample now and then: counting is not part of the frame
            arrows += battle.arrows_in_flight();
            ++samples;
        }
    }
    state.counters["arrows_in_flight"] = samples ? static_cast<double>(arrows) / static_cast<double>(samples) : 0.0;
}
BENCHMARK_ON_BOTH_STORES(BM_BattleFrameStep);
