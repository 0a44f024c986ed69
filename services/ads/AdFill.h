#pragma once
#include <optional>
#include <string>

#include "services/ads/AdNetworkSettings.h"
#include "services/ads/AdTypes.h"

namespace services {

// Decides each load's answer from a simulated network's settings: the set load error,
// an empty ad unit refused, and fill spread evenly rather than drawn at random, so a run
// can be repeated exactly. Not thread-safe: its network guards it.
class AdFill {
public:
    // No value: the load gets an ad.
    std::optional<AdError> decide(const AdNetworkSettings& settings, const std::string& ad_unit_id);

private:
    double credit_ = 0.0;
};

}  // namespace services
