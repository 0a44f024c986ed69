#pragma once
#include <optional>
#include <string_view>

#include "services/ads/AdTypes.h"

namespace services {

// What the simulated viewer does with a full-screen ad.
enum class AdViewer {
    WatchToEnd,  // watches the countdown out, takes the reward, closes
    CloseEarly,  // closes the ad before the countdown ends: no reward
    Manual,      // nobody acts for the player: the ad waits for its close button
};
std::string_view to_string(AdViewer viewer);             // "end", "early", "manual"
std::optional<AdViewer> parse_ad_viewer(std::string_view word);

// How a simulated ad network behaves; tests and the console change it at any time.
struct AdNetworkSettings {
    double fill = 1.0;     // share of loads that get an ad, 0..1, spread evenly (0.5: every second load)
    double latency = 0.5;  // seconds on the SDK clock from a request to its answer
    std::optional<AdError> load_error;  // when set, every load fails with it
    AdViewer viewer = AdViewer::WatchToEnd;
    bool adapters_ready = true;  // whether initialisation reports the mediation adapters ready (succeeds)
};

}  // namespace services
