#pragma once

#include <mutex>
#include <vector>

#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AnalyticsService.h"

namespace services {

// Keeps the events a service delivers while the recorder lives; tests and the console's
// `events` command read them with take(). Attaches itself on construction and detaches
// on destruction, so it must not outlive its service.
class AnalyticsRecorder {
public:
    explicit AnalyticsRecorder(AnalyticsService& service = analytics());
    ~AnalyticsRecorder();
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    // The events delivered since the previous call, oldest first.
    std::vector<AnalyticsEvent> take();

private:
    friend class AnalyticsService;
    void record(const AnalyticsEvent& event);

    AnalyticsService& service_;
    std::mutex mutex_;
    std::vector<AnalyticsEvent> events_;
};

} // namespace services
