/*
 * Builds named analytics values and gives the log's word for each kind. The C++ type a factory
 * stores selects the variant alternative, and kind() casts its index, so the enum and the variant
 * must keep the same order.
 */
#include "services/analytics/AnalyticsParameter.h"

namespace services {

std::string_view to_string(AnalyticsKind kind)
{
    switch (kind) {
    case AnalyticsKind::Text: return "text";
    case AnalyticsKind::Integer: return "integer";
    case AnalyticsKind::Real: return "real";
    }
    return "unknown";
}

AnalyticsParameter AnalyticsParameter::text(std::string_view name, std::string_view value)
{
    return {std::string(name), std::string(value)};
}

AnalyticsParameter AnalyticsParameter::integer(std::string_view name, std::int64_t value)
{
    return {std::string(name), value};
}

AnalyticsParameter AnalyticsParameter::real(std::string_view name, double value)
{
    return {std::string(name), value};
}

} // namespace services
