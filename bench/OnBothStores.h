#pragma once
#include <benchmark/benchmark.h>

#include "bench/Fastest.h"
#include "bench/FullBoard.h"

// Registers a full-board benchmark twice: on the game's SQLite save ("sqlite") and on the
// in-memory store ("memory"), in microseconds, with the fastest repetition beside the median.
// The difference between the two is what the save costs a frame.
#define BENCHMARK_ON_BOTH_STORES(function)                                                           \
    BENCHMARK_CAPTURE(function, sqlite, FullBoard::Save::Sqlite)                                       \
        ->Unit(benchmark::kMicrosecond)                                                              \
        ->ComputeStatistics("min", fastest);                                                         \
    BENCHMARK_CAPTURE(function, memory, FullBoard::Save::Memory)                                       \
        ->Unit(benchmark::kMicrosecond)                                                              \
        ->ComputeStatistics("min", fastest)
