#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "services/ads/AdTypes.h"

namespace services {

class AdNetworkA;

// A rewarded ad of ad network A that finished loading. It can be shown once. Its events
// and the earned-reward callback arrive on the network's worker thread; everything else
// is called from the game's frame thread.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    struct Events {
        std::function<void()> opened;                        // on screen
        std::function<void(const AdError&)> failed_to_show;
        std::function<void()> closed;
        std::function<void(const AdValue&)> paid;
    };

    RewardedAd(std::weak_ptr<AdNetworkA> network, std::string ad_unit_id, AdCreative creative, std::string adapter);

    void set_events(Events events);
    // Loaded, not yet shown and not released.
    bool can_show() const;
    // Puts the ad on screen; `on_reward` runs when the viewer has earned the reward.
    void show(std::function<void()> on_reward);
    // Releases the ad in the network: it can no longer be shown.
    void destroy();

    const std::string& ad_unit_id() const { return ad_unit_id_; }
    const AdCreative& creative() const { return creative_; }
    // The mediation adapter that served this ad.
    const std::string& mediation_adapter_class_name() const { return adapter_; }

private:
    friend class AdNetworkA;
    void fire_opened();
    void fire_failed_to_show(const AdError& error);
    void fire_closed();
    void fire_paid(const AdValue& value);
    Events events() const;

    const std::weak_ptr<AdNetworkA> network_;
    const std::string ad_unit_id_;
    const AdCreative creative_;
    const std::string adapter_;
    mutable std::mutex mutex_;
    Events events_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace services
