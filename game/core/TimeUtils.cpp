/*
 * Keeps each time stamp as text in the stored settings, because PrefManager offers no double. The
 * action "time_in_app_open" is stored under "time_in_app_open_time".
 */
#include "game/core/TimeUtils.h"

#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "game/core/PrefManager.h"

namespace {
std::string stamp_key(std::string_view action) { return std::string(action) + "_time"; }
}  // namespace

double TimeUtils::GetCurrentTime() { return engine::Engine::current().clock().now_local_seconds(); }

void TimeUtils::SetActionTime(std::string_view action) {
    PrefManager::SetString(stamp_key(action), DoubleToString(GetCurrentTime()));
}

double TimeUtils::GetActionTime(std::string_view action) { return GetDouble(stamp_key(action), 0); }

double TimeUtils::GetActionDeltaTime(std::string_view action) {
    const double stamp = GetActionTime(action);
    // 0 stands for "never stamped"; subtracting it would return the whole clock reading.
    if (stamp == 0) return 0;
    return GetCurrentTime() - stamp;
}

double TimeUtils::GetDouble(std::string_view key, double defaultValue) {
    const std::string text = PrefManager::GetString(key, DoubleToString(defaultValue));
    // An absent key yields the default through its text form, but a stored empty text gives 0
    // whatever the default.
    if (text.empty()) return 0;
    return ParseDouble(text);
}

std::string TimeUtils::DoubleToString(double target) {
    // std::to_chars gives the shortest round-trip form and never looks at the locale.
    char buf[64];
    // to_chars writes no terminating null, so the string's end is taken from result.ptr.
    const auto result = std::to_chars(buf, buf + sizeof buf, target);
    return std::string(buf, result.ptr);
}

double TimeUtils::ParseDouble(std::string_view text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for a double also gives 0.
    return result.ec == std::errc() ? value : 0;
}
