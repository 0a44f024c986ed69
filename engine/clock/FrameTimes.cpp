/*
 * Collects wall and processor time per frame, then condenses them into one summary. Both lists
 * grow together in add, so an index means the same frame in each.
 */
#include "engine/clock/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <time.h>

namespace engine {

namespace {
// The nearest-rank percentile of sorted values: the smallest value with at least `share` of them at or below it.
double percentile(const std::vector<double>& sorted, double share) {
    // Of 10 values, a share of 0.99 gives rank 10, the last one; a share of 0.5 gives rank 5,
    // index 4. The list must not be empty.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}
}  // namespace

// A running total for the calling thread, so a frame's cost is the difference between two readings
// taken on that thread.
std::chrono::nanoseconds FrameTimes::thread_cpu_time() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void FrameTimes::add(Clock::time_point start, Clock::time_point end, std::chrono::nanoseconds cpu) {
    if (!first_done_) first_done_ = end;
    frames_ms_.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    cpu_ms_.push_back(std::chrono::duration<double, std::milli>(cpu).count());
}

FrameTimes::Summary FrameTimes::summary(std::size_t slowest) const {
    Summary s;
    if (frames_ms_.empty()) return s;
    s.first_ms = frames_ms_.front();
    std::vector<double> later(frames_ms_.begin() + 1, frames_ms_.end());
    s.frames = later.size();
    // With a single frame only first_ms is filled in; the percentiles below need at least one
    // later frame.
    if (later.empty()) return s;

    // Indices are sorted instead of the times, so each slow frame keeps its number.
    std::vector<std::size_t> order(later.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const std::size_t kept = std::min(slowest, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept), order.end(),
                      [&](std::size_t a, std::size_t b) { return later[a] > later[b]; });
    // Index 0 of the later frames is frame 1, hence the added one.
    for (std::size_t i = 0; i < kept; ++i) s.slowest.push_back({order[i] + 1, later[order[i]]});

    const auto over_budget = [](const std::vector<double>& ms) {
        return static_cast<std::size_t>(std::count_if(ms.begin(), ms.end(), [](double m) { return m > kBudgetMs; }));
    };
    s.over_budget = over_budget(later);
    // Sorting loses the frame order, so it has to follow the search for the slowest frames.
    std::sort(later.begin(), later.end());
    s.median_ms = percentile(later, 0.5);
    s.p99_ms = percentile(later, 0.99);
    s.max_ms = later.back();

    std::vector<double> cpu(cpu_ms_.begin() + 1, cpu_ms_.end());
    s.cpu_over_budget = over_budget(cpu);
    std::sort(cpu.begin(), cpu.end());
    s.cpu_p99_ms = percentile(cpu, 0.99);
    s.cpu_max_ms = cpu.back();
    return s;
}

}  // namespace engine
