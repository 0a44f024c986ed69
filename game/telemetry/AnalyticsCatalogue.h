#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/AnalyticsEvent.h"

// One parameter of a catalogued event.
struct AnalyticsParameterShape {
    std::string_view name;
    services::AnalyticsKind kind;
    std::vector<std::string_view> values = {};  // the only texts allowed; empty: any text
    bool level_name = false;  // empty, or "level_" followed by a number
};

// One way an event is logged. An event logged in more than one way has one shape per way,
// told apart by `form`.
struct AnalyticsEventShape {
    std::string_view name;
    std::string_view form;
    bool numbered = false;  // the name is followed by a number, as the full-screen milestones are
    std::vector<AnalyticsParameterShape> params;
};

// Every analytics event the game logs: its name, its parameters in order, their kinds and
// the fixed texts some of them take. The logging sites build their events by hand, so in
// debug and test builds every event is held against this list as it is logged.
class AnalyticsCatalogue {
public:
    static const std::vector<AnalyticsEventShape>& events();

    // The problem with `event`, naming the event, the parameter and what was expected;
    // nothing when the event matches one of its shapes.
    static std::optional<std::string> check_event(const services::AnalyticsEvent& event);

    // Makes the analytics service check every event from now on.
    static void install_event_checker();
};
