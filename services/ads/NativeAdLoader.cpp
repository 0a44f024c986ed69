/*
 * Passes load requests on to the ad network together with shared ownership of the loader, and does
 * nothing once the network is gone.
 */
#include "services/ads/NativeAdLoader.h"

#include "services/ads/AdNetworkA.h"

namespace services {

NativeAdLoader::NativeAdLoader(std::weak_ptr<AdNetworkA> network, std::string ad_unit_id, Events events)
    : network_(std::move(network)),
      ad_unit_id_(std::move(ad_unit_id)),
      events_(std::make_shared<const Events>(std::move(events))) {}

void NativeAdLoader::load() {
    if (auto network = network_.lock()) network->load_native(shared_from_this());
}

}  // namespace services
