/*
 * Guards settings, fill credit and the creative turn with one mutex, handing out copies so that
 * callers hold no reference into guarded state.
 */
#include "services/ads/AdServing.h"

#include <algorithm>

namespace services {

AdNetworkSettings AdServing::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void AdServing::set_settings(AdNetworkSettings settings) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

double AdServing::latency() const {
    std::lock_guard lock(mutex_);
    // A negative setting such as -0.5 gives 0.
    return std::max(0.0, settings_.latency);
}

std::optional<AdError> AdServing::decide_load(const std::string& ad_unit_id) {
    std::lock_guard lock(mutex_);
    return fill_.decide(settings_, ad_unit_id);
}

AdCreative AdServing::next_creative() {
    std::lock_guard lock(mutex_);
    // With three creatives the indexes run 0, 1, 2, then 3 % 3 = 0 again; the span must not be
    // empty.
    return creatives_[creative_index_++ % creatives_.size()];
}

FullScreenAd AdServing::rewarded_screen(AdCreative creative, bool pause_app) const {
    FullScreenAd content;
    content.creative = std::move(creative);
    content.countdown_seconds = kRewardedSeconds;
    // settings() locks the mutex itself, so this method must not hold it here.
    content.viewer = settings().viewer;
    content.early_close_seconds = kEarlyCloseSeconds;
    content.pause_app = pause_app;
    return content;
}

}  // namespace services
