#pragma once

#include <string>
#include <vector>

#include "services/analytics/AnalyticsParameter.h"

namespace services {

// A logged analytics event: its name, its parameters in the order given, and when it was logged.
struct AnalyticsEvent {
    // One line of the event log:
    // {"name":..,"params":[{"name":..,"kind":"text|integer|real","value":..},..],"time":..}
    std::string json_line() const;

    std::string name;
    std::vector<AnalyticsParameter> params;
    double time = 0.0;  // seconds since the epoch
};

} // namespace services
