/*
 * Takes a rewarded ad through its single showing and reports the outcome to the handlers set on
 * it. show() claims the ad under the mutex, then either has the network present it or posts a
 * failure event there.
 */
#include "services/ads/RewardedAd.h"

#include "services/ads/AdNetworkA.h"

namespace services {

RewardedAd::RewardedAd(std::weak_ptr<AdNetworkA> network, std::string ad_unit_id, AdCreative creative,
                       std::string adapter)
    : network_(std::move(network)),
      ad_unit_id_(std::move(ad_unit_id)),
      creative_(std::move(creative)),
      adapter_(std::move(adapter)) {}

void RewardedAd::set_events(Events events) {
    std::lock_guard lock(mutex_);
    events_ = std::move(events);
}

RewardedAd::Events RewardedAd::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

bool RewardedAd::can_show() const {
    std::lock_guard lock(mutex_);
    return !shown_ && !destroyed_;
}

void RewardedAd::show(std::function<void()> on_reward) {
    auto network = network_.lock();
    if (!network) return;
    bool showable = false;
    {
        std::lock_guard lock(mutex_);
        showable = !shown_ && !destroyed_;
        // Set in the same locked step as the check, so of two concurrent calls only one finds the
        // ad showable; a presentation that fails later does not give the showing back.
        shown_ = true;
    }
    auto self = shared_from_this();
    if (!showable) {
        network->post(0.0, [self] {
            self->fire_failed_to_show({"The ad has already been shown or was released.", show_error_code::already_shown});
        });
        return;
    }
    if (!network->present(self, std::move(on_reward)))
        network->post(0.0, [self] {
            self->fire_failed_to_show({"The ad could not be presented.", show_error_code::internal_error});
        });
}

void RewardedAd::destroy() {
    std::lock_guard lock(mutex_);
    destroyed_ = true;
}

void RewardedAd::fire_opened() {
    // events() returns a copy, so the handler runs with the mutex free and may itself call
    // can_show() or set_events() on this ad.
    if (auto handler = events().opened) handler();
}

void RewardedAd::fire_failed_to_show(const AdError& error) {
    if (auto handler = events().failed_to_show) handler(error);
}

void RewardedAd::fire_closed() {
    if (auto handler = events().closed) handler();
}

void RewardedAd::fire_paid(const AdValue& value) {
    if (auto handler = events().paid) handler(value);
}

}  // namespace services
