/*
 * Moves an arrow between two limits and finds the zone under it. The caller keeps x and passes it
 * back each frame; only the direction is remembered here.
 */
#include "game/hud/MultiplierBar.h"

#include <algorithm>

MultiplierBar::MultiplierBar(std::vector<Zone> zones, float min_x, float max_x, float speed)
    : zones_(std::move(zones)), min_x_(min_x), max_x_(max_x), speed_(speed) {}

std::vector<MultiplierBar::Zone> MultiplierBar::WinRewardZones() {
    return {{-250, -160, 2}, {-160, -52, 3}, {-52, 57, 5}, {57, 165, 4}, {165, 250, 2}};
}

float MultiplierBar::sweep(float x, float frame_seconds) {
    const float step = speed_ * frame_seconds;
    const float next = moving_right_ ? x + step : x - step;
    if (next >= max_x_)
        moving_right_ = false;
    else if (next <= min_x_)
        moving_right_ = true;
    return std::clamp(next, min_x_, max_x_);
}

std::optional<int> MultiplierBar::multiplier_at(float x) const {
    // The first match wins. A shared edge belongs to the right-hand zone: in WinRewardZones(), 57
    // gives 4, not 5.
    for (const Zone& zone : zones_)
        if (x >= zone.from && (x < zone.to || (zone.includes_to && x == zone.to))) return zone.multiplier;
    return std::nullopt;
}
