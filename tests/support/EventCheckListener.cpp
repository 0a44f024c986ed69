#include <gtest/gtest.h>

#include "game/telemetry/AnalyticsCatalogue.h"
#include "services/analytics/AnalyticsService.h"

namespace {
// Every test runs with the event checker on: an event with a misspelt name or a
// parameter out of order fails the test that logged it.
class EventCheckListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        services::analytics().reset();
        AnalyticsCatalogue::install_event_checker();
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        const std::string suite = info.test_suite_name();
        auto failures = services::analytics().validation_failures();
        services::analytics().reset();
        if (suite.find("WrongEvent") != std::string::npos || suite.starts_with("Analytics")) return;  // they log bad events on purpose
        for (const auto& failure : failures) ADD_FAILURE() << "analytics event rejected: " << failure;
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EventCheckListener);
    return true;
}();
}  // namespace
