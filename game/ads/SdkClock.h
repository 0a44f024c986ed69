#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"

// A simulated ad SDK keeps its own clock for latencies and countdowns. Its adapter runs
// this routine: once a frame, after the frame's work, the clock moves by the real time
// that passed (an ad plays on while the game is paused). Owned by the adapter, it stops
// with it.
template <class Sdk>
engine::Routine run_sdk_clock(std::shared_ptr<Sdk> sdk) {
    for (;;) {
        co_await engine::end_of_frame();
        sdk->advance(engine::time().unscaled_delta_time());
    }
}
