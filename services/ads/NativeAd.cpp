/*
 * Links the game's widgets to the network's impression count: registering a view puts the ad on
 * the network's list, and the network later asks needs_impression() and fires the events. Views
 * and the counted flag are used without a lock, on the frame thread; the paid handler crosses
 * threads and is guarded.
 */
#include "services/ads/NativeAd.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "services/ads/AdNetworkA.h"

namespace services {

NativeAd::NativeAd(std::weak_ptr<AdNetworkA> network, AdCreative creative, AdImage ad_choices_logo,
                   std::string adapter, std::shared_ptr<const NativeAdLoader::Events> loader_events)
    : network_(std::move(network)),
      creative_(std::move(creative)),
      ad_choices_logo_(std::move(ad_choices_logo)),
      adapter_(std::move(adapter)),
      loader_events_(std::move(loader_events)) {}

void NativeAd::set_paid_handler(std::function<void(const AdValue&)> handler) {
    std::lock_guard lock(mutex_);
    paid_ = std::move(handler);
}

void NativeAd::register_view(engine::Component& widget) {
    views_.emplace_back(&widget);
    // Only the first view enlists the ad; a second entry in the network's list would be redundant,
    // as all views are checked together.
    if (views_.size() == 1)
        if (auto network = network_.lock()) network->watch_for_impression(shared_from_this());
}

bool NativeAd::needs_impression() const {
    if (impression_counted_) return false;
    return std::any_of(views_.begin(), views_.end(), [](const engine::Handle<engine::Component>& view) {
        return view && view->game_object().active_in_hierarchy();
    });
}

void NativeAd::fire_impression() {
    if (loader_events_->impression) loader_events_->impression();
}

void NativeAd::fire_paid(const AdValue& value) {
    std::function<void(const AdValue&)> handler;
    {
        std::lock_guard lock(mutex_);
        // Copied so the handler runs unlocked and may call set_paid_handler() without a deadlock.
        handler = paid_;
    }
    if (handler) handler(value);
}

}  // namespace services
