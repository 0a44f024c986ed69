#pragma once
#include <algorithm>
#include <vector>

// The fastest repetition, reported beside the median: on a shared machine it is the
// figure least disturbed by other work.
inline double fastest(const std::vector<double>& repetitions) {
    return repetitions.empty() ? 0.0 : *std::min_element(repetitions.begin(), repetitions.end());
}
