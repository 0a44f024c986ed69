/*
 * Moves both clocks on by one frame, applying time_scale to game time only.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::advance(double game_seconds, double real_seconds) {
    unscaled_delta_time_ = static_cast<float>(real_seconds);
    delta_time_ = static_cast<float>(game_seconds * time_scale);
    // Summed in double, so small steps still count when the total is large.
    time_ += game_seconds * time_scale;
    realtime_ += real_seconds;
    ++frame_count_;
}

}  // namespace engine
