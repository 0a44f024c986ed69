#pragma once
#include <cstddef>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "services/ads/AdFill.h"
#include "services/ads/AdNetworkSettings.h"
#include "services/ads/AdTypes.h"
#include "services/ads/FullScreenAd.h"

namespace services {

// What a simulated network serves from, the same for every network: its settings, the fill
// that answers each load, and its house ads in turn. The frame thread changes the settings
// while the network's worker decides loads, so every call is guarded.
class AdServing {
public:
    static constexpr double kRewardedSeconds = 5.0;    // the countdown of a rewarded ad
    static constexpr double kEarlyCloseSeconds = 2.0;  // when an early-closing viewer gives up

    explicit AdServing(std::span<const AdCreative> creatives) : creatives_(creatives) {}

    AdNetworkSettings settings() const;
    void set_settings(AdNetworkSettings settings);
    // How long an answer takes, never less than nothing.
    double latency() const;
    // The answer to one load: no value, the load gets an ad.
    std::optional<AdError> decide_load(const std::string& ad_unit_id);
    AdCreative next_creative();
    // A rewarded ad as the game's screen is asked to show it, to the viewer of the settings.
    FullScreenAd rewarded_screen(AdCreative creative, bool pause_app) const;

private:
    mutable std::mutex mutex_;
    AdNetworkSettings settings_;
    AdFill fill_;
    std::size_t creative_index_ = 0;
    std::span<const AdCreative> creatives_;
};

}  // namespace services
