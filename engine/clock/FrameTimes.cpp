#include "engine/clock/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {
// The nearest-rank percentile of sorted values: the smallest value with at least `share` of them at or below it.
double percentile(const std::vector<double>& sorted, double share) {
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}
}  // namespace

void FrameTimes::add(Clock::time_point start, Clock::time_point end) {
    if (!first_done_) first_done_ = end;
    frames_ms_.push_back(std::chrono::duration<double, std::milli>(end - start).count());
}

FrameTimes::Summary FrameTimes::summary(std::size_t slowest) const {
    Summary s;
    if (frames_ms_.empty()) return s;
    s.first_ms = frames_ms_.front();
    std::vector<double> later(frames_ms_.begin() + 1, frames_ms_.end());
    s.frames = later.size();
    if (later.empty()) return s;

    std::vector<std::size_t> order(later.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const std::size_t kept = std::min(slowest, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept), order.end(),
                      [&](std::size_t a, std::size_t b) { return later[a] > later[b]; });
    for (std::size_t i = 0; i < kept; ++i) s.slowest.push_back({order[i] + 1, later[order[i]]});

    s.over_budget = static_cast<std::size_t>(std::count_if(later.begin(), later.end(), [](double ms) { return ms > kBudgetMs; }));
    std::sort(later.begin(), later.end());
    s.median_ms = percentile(later, 0.5);
    s.p99_ms = percentile(later, 0.99);
    s.max_ms = later.back();
    return s;
}

}  // namespace engine
