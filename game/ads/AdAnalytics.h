#pragma once
#include <string>

// The analytics events both ad network adapters log about their ads, in one shape.
namespace ad_analytics {

inline const std::string kReward = "Reward";
inline const std::string kNative = "Native";

void log_request(const std::string& unit, const std::string& type);
// "qor_load_ads" with "success" or "error".
void log_load(const std::string& unit, const std::string& type, const char* status);
// `event` is the network's name for the error event ("qor_ads_error_message", "qor_load_error").
void log_error(const std::string& event, const std::string& unit, const std::string& type, const std::string& message,
               int code);
void log_impression(const std::string& unit, const std::string& type);

}  // namespace ad_analytics
