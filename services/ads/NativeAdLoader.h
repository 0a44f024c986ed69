#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/ads/AdTypes.h"

namespace services {

class AdNetworkA;
class NativeAd;

// Loads native ads for one ad unit of ad network A. Its events arrive on the network's
// worker thread; load() is called from the frame thread.
class NativeAdLoader : public std::enable_shared_from_this<NativeAdLoader> {
public:
    struct Events {
        std::function<void(std::shared_ptr<NativeAd>)> loaded;
        std::function<void(const AdError&)> failed_to_load;
        std::function<void()> impression;  // an ad of this loader was seen on screen
    };

    NativeAdLoader(std::weak_ptr<AdNetworkA> network, std::string ad_unit_id, Events events);

    void load();
    const std::string& ad_unit_id() const { return ad_unit_id_; }

private:
    friend class AdNetworkA;
    const std::weak_ptr<AdNetworkA> network_;
    const std::string ad_unit_id_;
    // Shared with the ads it loads: an impression may come after the loader is gone.
    const std::shared_ptr<const Events> events_;
};

}  // namespace services
