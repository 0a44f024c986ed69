#include "services/analytics/AnalyticsEvent.h"

#include <nlohmann/json.hpp>

namespace services {

std::string AnalyticsEvent::json_line() const
{
    nlohmann::ordered_json params_json = nlohmann::ordered_json::array();
    for (const AnalyticsParameter& param : params) {
        nlohmann::ordered_json entry;
        entry["name"] = param.name;
        entry["kind"] = to_string(param.kind());
        std::visit([&entry](const auto& value) { entry["value"] = value; }, param.value);
        params_json.push_back(std::move(entry));
    }
    nlohmann::ordered_json line;
    line["name"] = name;
    line["params"] = std::move(params_json);
    line["time"] = time;
    // Texts come from ad SDKs too; a stray byte must not turn a log call into an exception.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace services
