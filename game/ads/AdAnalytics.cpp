/*
 * Turns ad happenings into analytics events, each sent straight to the shared analytics service.
 * All four functions attach the ad unit and ad type under the same two keys, so events can be
 * matched across requests, loads, errors and impressions.
 */
#include "game/ads/AdAnalytics.h"

#include "services/analytics/AnalyticsService.h"

using services::AnalyticsParameter;

namespace ad_analytics {

void log_request(const std::string& unit, const std::string& type) {
    services::analytics().log_event("qor_ads_request", {AnalyticsParameter::text("ads_unit_id", unit),
                                                        AnalyticsParameter::text("ads_type", type)});
}

// One event name covers every load outcome; only the status text passed by the caller tells them
// apart.
void log_load(const std::string& unit, const std::string& type, const char* status) {
    services::analytics().log_event("qor_load_ads", {AnalyticsParameter::text("ads_unit_id", unit),
                                                     AnalyticsParameter::text("ads_type", type),
                                                     AnalyticsParameter::text("ads_status", status)});
}

// Unlike the other three, the caller chooses the event name here, so different kinds of failure
// can share this set of parameters. The code is sent as an integer, not as text.
void log_error(const std::string& event, const std::string& unit, const std::string& type, const std::string& message,
               int code) {
    services::analytics().log_event(event, {AnalyticsParameter::text("ads_unit_id", unit),
                                            AnalyticsParameter::text("ads_type", type),
                                            AnalyticsParameter::text("ads_error_message", message),
                                            AnalyticsParameter::integer("ads_error_code", code)});
}

void log_impression(const std::string& unit, const std::string& type) {
    services::analytics().log_event("qor_ads_impression", {AnalyticsParameter::text("ads_unit_id", unit),
                                                           AnalyticsParameter::text("ads_type", type)});
}

}  // namespace ad_analytics
