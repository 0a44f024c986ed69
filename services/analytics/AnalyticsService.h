#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/JsonLinesFile.h"

namespace services {

class AnalyticsRecorder;

// The analytics service the game logs its events to. Logging is fire-and-forget and safe
// from any thread: ad SDKs report from their own threads. Each event is appended to
// `analytics.jsonl` in the configured folder and handed to every attached recorder;
// a file that cannot be written is reported once and never troubles the caller.
class AnalyticsService {
public:
    // Returns the problem with an event, or nothing when it is fine. Called under the
    // service's lock, so it must not log events itself.
    using Validator = std::function<std::optional<std::string>(const AnalyticsEvent&)>;

    AnalyticsService();
    explicit AnalyticsService(const std::filesystem::path& folder);
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // Events go to `analytics.jsonl` in `folder` from now on; an empty path keeps no file.
    void configure(const std::filesystem::path& folder);

    // Back to the state of a fresh start: no file, no validator, no failures. Attached
    // recorders stay attached; they detach themselves when destroyed.
    void reset();

    void log_event(std::string_view name);
    void log_event(std::string_view name, std::vector<AnalyticsParameter> params);

    // Every event is checked before it is delivered; a rejected event is logged as an error,
    // kept in the failure list and still delivered. An empty validator checks nothing.
    void set_validator(Validator validator);
    std::vector<std::string> validation_failures() const;
    void clear_validation_failures();

private:
    friend class AnalyticsRecorder;
    void attach(AnalyticsRecorder& recorder);
    void detach(AnalyticsRecorder& recorder);

    mutable std::mutex mutex_;
    JsonLinesFile file_;
    std::vector<AnalyticsRecorder*> recorders_;
    Validator validator_;
    std::vector<std::string> failures_;
};

// The one service of the process, reached directly by every logging site.
AnalyticsService& analytics();

} // namespace services
