#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "services/ads/AdTypes.h"
#include "services/ads/NativeAdLoader.h"

namespace engine {
class Component;
}

namespace services {

class AdNetworkA;

// A native ad of ad network A: the parts the game draws with its own widgets. The game
// registers the widgets that show it; the network counts the impression once one of them
// is on screen. The paid event arrives on the network's worker thread.
class NativeAd : public std::enable_shared_from_this<NativeAd> {
public:
    NativeAd(std::weak_ptr<AdNetworkA> network, AdCreative creative, AdImage ad_choices_logo, std::string adapter,
             std::shared_ptr<const NativeAdLoader::Events> loader_events);

    const std::string& headline() const { return creative_.headline; }
    const std::string& advertiser() const { return creative_.advertiser; }
    const std::string& call_to_action() const { return creative_.call_to_action; }
    const AdImage& icon() const { return creative_.icon; }
    const AdImage& ad_choices_logo() const { return ad_choices_logo_; }
    const std::vector<AdImage>& images() const { return creative_.images; }
    const std::string& mediation_adapter_class_name() const { return adapter_; }

    void set_paid_handler(std::function<void(const AdValue&)> handler);
    // Frame thread. The widget must live on a game object.
    void register_view(engine::Component& widget);

private:
    friend class AdNetworkA;
    // Frame thread: one of the registered widgets is on screen and no impression was counted.
    bool needs_impression() const;
    void fire_impression();  // worker thread
    void fire_paid(const AdValue& value);

    const std::weak_ptr<AdNetworkA> network_;
    const AdCreative creative_;
    const AdImage ad_choices_logo_;
    const std::string adapter_;
    const std::shared_ptr<const NativeAdLoader::Events> loader_events_;
    std::vector<engine::Handle<engine::Component>> views_;
    bool impression_counted_ = false;
    mutable std::mutex mutex_;
    std::function<void(const AdValue&)> paid_;
};

}  // namespace services
