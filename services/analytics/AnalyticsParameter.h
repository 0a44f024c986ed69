#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace services {

// The three kinds of value an analytics parameter carries, in the order of the value variant.
enum class AnalyticsKind { Text, Integer, Real };

// "text", "integer" or "real", as written in the event log.
std::string_view to_string(AnalyticsKind kind);

// One named, typed value of an analytics event.
struct AnalyticsParameter {
    static AnalyticsParameter text(std::string_view name, std::string_view value);
    static AnalyticsParameter integer(std::string_view name, std::int64_t value);
    static AnalyticsParameter real(std::string_view name, double value);

    AnalyticsKind kind() const { return static_cast<AnalyticsKind>(value.index()); }

    bool operator==(const AnalyticsParameter&) const = default;

    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

} // namespace services
