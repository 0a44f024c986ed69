/*
 * Adds up the fill share as credit and gives an ad each time a whole unit has built up; refused
 * loads leave the credit alone.
 */
#include "services/ads/AdFill.h"

#include <algorithm>

namespace services {

std::optional<AdError> AdFill::decide(const AdNetworkSettings& settings, const std::string& ad_unit_id) {
    if (ad_unit_id.empty()) return AdError{"Invalid request: the ad unit id is empty.", load_error_code::invalid_request};
    if (settings.load_error) return settings.load_error;
    credit_ += std::clamp(settings.fill, 0.0, 1.0);
    // Ten additions of 0.1 sum to just under 1.0; the tolerance still lets the tenth load fill.
    if (credit_ >= 1.0 - 1e-9) {
        credit_ -= 1.0;
        return std::nullopt;
    }
    return AdError{"No fill.", load_error_code::no_fill};
}

}  // namespace services
