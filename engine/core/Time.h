#pragma once
#include <cstdint>

namespace engine {

// Frame time as the game sees it. Game time is scaled and paused with the game;
// real time keeps running (the back button's window is measured in real time).
class Time {
public:
    double time() const { return time_; }
    float delta_time() const { return delta_time_; }
    double realtime_since_startup() const { return realtime_; }
    float unscaled_delta_time() const { return unscaled_delta_time_; }
    std::uint64_t frame_count() const { return frame_count_; }

    float time_scale = 1.0f;
    int target_frame_rate = 60;

    // Called once at the start of each frame by the frame loop.
    void advance(double game_seconds, double real_seconds);

private:
    double time_ = 0.0;
    double realtime_ = 0.0;
    float delta_time_ = 0.0f;
    float unscaled_delta_time_ = 0.0f;
    std::uint64_t frame_count_ = 0;
};

}  // namespace engine
