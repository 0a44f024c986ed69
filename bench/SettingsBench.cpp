#include "engine/settings/SqliteSettingsStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/ScratchSave.h"

namespace {

// The keys of a board save: 15 monster slots and 15 warrior slots.
std::vector<std::string> board_keys() {
    std::vector<std::string> keys;
    for (int slot = 0; slot < 15; ++slot) keys.push_back("monster_type" + std::to_string(slot));
    for (int slot = 0; slot < 15; ++slot) keys.push_back("warrior_type" + std::to_string(slot));
    return keys;
}

void BM_SettingsGetInt(benchmark::State& state) {
    const ScratchSave save;
    auto store = engine::SqliteSettingsStore::open(save.file());
    for (const std::string& key : board_keys()) store->set_int(key, 3);
    for (auto _ : state) benchmark::DoNotOptimize(store->get_int("monster_type7"));
}
BENCHMARK(BM_SettingsGetInt);

// One frame that saves the whole board, commit included; each iteration is timed by itself so the
// median and the 99th percentile show the stalls that an average hides.
void BM_SettingsBoardSaveFrame(benchmark::State& state) {
    const ScratchSave save;
    auto store = engine::SqliteSettingsStore::open(save.file());
    const std::vector<std::string> keys = board_keys();
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    int round = 0;
    for (auto _ : state) {
        const int level = round++ % 20 + 1;
        const auto start = std::chrono::steady_clock::now();
        store->begin_frame();
        for (const std::string& key : keys) store->set_int(key, level);
        store->end_frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        micros.push_back(took.count() * 1e6);
        // A scene load every thousand saves folds the journal back, outside any frame's time.
        if (round % 1000 == 0) store->checkpoint();
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&micros](double fraction) {
        return micros[static_cast<std::size_t>(fraction * static_cast<double>(micros.size() - 1))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_SettingsBoardSaveFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
