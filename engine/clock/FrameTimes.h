#pragma once
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

// How long each frame of a window took to make (input, the game's step, drawing and showing it), before
// the wait for the next one: the figures of the frame-pacing run.
class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;
    // A frame that takes longer misses the display's next refresh at 60 Hz.
    static constexpr double kBudgetMs = 1000.0 / 60.0;

    struct SlowFrame {
        std::size_t frame = 0;  // counted from 0, the first frame
        double ms = 0.0;
        bool operator==(const SlowFrame&) const = default;
    };
    // Everything after the first frame, which builds the start screen and is reported on its own.
    struct Summary {
        std::size_t frames = 0;
        double first_ms = 0.0;
        double median_ms = 0.0;
        double p99_ms = 0.0;
        double max_ms = 0.0;
        std::size_t over_budget = 0;
        std::vector<SlowFrame> slowest;  // the slowest few, slowest first
        // The same frames counted by the frame thread's processor time: the game's own work, without the
        // time a busy machine gave to other programs meanwhile.
        double cpu_p99_ms = 0.0;
        double cpu_max_ms = 0.0;
        std::size_t cpu_over_budget = 0;
    };

    // The processor time the calling thread has used so far.
    static std::chrono::nanoseconds thread_cpu_time();

    // A frame from `start` to `end`, which took `cpu` of the frame thread's processor time.
    void add(Clock::time_point start, Clock::time_point end, std::chrono::nanoseconds cpu = {});
    std::size_t size() const { return frames_ms_.size(); }
    // When the first frame was done (shown), if there was one.
    std::optional<Clock::time_point> first_frame_done() const { return first_done_; }
    Summary summary(std::size_t slowest = 5) const;

private:
    std::vector<double> frames_ms_;
    std::vector<double> cpu_ms_;
    std::optional<Clock::time_point> first_done_;
};

}  // namespace engine
