#pragma once
#include <functional>

#include "services/ads/AdNetworkSettings.h"
#include "services/ads/AdTypes.h"

namespace services {

// A full-screen ad as the network asks the game to draw it.
struct FullScreenAd {
    AdCreative creative;
    double countdown_seconds = 0.0;    // the reward is earned when it runs out
    AdViewer viewer = AdViewer::WatchToEnd;
    double early_close_seconds = 0.0;  // when a viewer who closes early does so
    bool pause_app = false;            // the game beneath stops while the ad shows
};

// What the screen tells the network while it shows an ad, on the frame thread: each at
// most once, `shown` first.
struct FullScreenSession {
    std::function<void()> shown;
    std::function<void()> reward_earned;
    std::function<void()> dismissed;
};

// The game's screen for full-screen ads: false when it cannot show one now.
using FullScreenPresenter = std::function<bool(const FullScreenAd& ad, FullScreenSession session)>;

}  // namespace services
