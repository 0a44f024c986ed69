#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/settings/MemorySettingsStore.h"

// One frame of the loop with nothing in the scene: the engine's own cost per frame.
static void BM_EmptyFrameStep(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::MemorySettingsStore>());
    for (auto _ : state) engine.step();
}
BENCHMARK(BM_EmptyFrameStep);
