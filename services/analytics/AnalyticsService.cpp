/*
 * Stamps each event, checks it, appends it to the log file and hands it to the attached recorders.
 * One mutex covers the whole delivery and all settings, so file and recorders see events in the
 * same order. Validators and recorders run under that lock and must not call back into the
 * service.
 */
#include "services/analytics/AnalyticsService.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <spdlog/spdlog.h>

#include "services/analytics/AnalyticsRecorder.h"

namespace services {

AnalyticsService::AnalyticsService() : file_("analytics") {}

AnalyticsService::AnalyticsService(const std::filesystem::path& folder) : AnalyticsService()
{
    configure(folder);
}

void AnalyticsService::configure(const std::filesystem::path& folder)
{
    std::lock_guard lock(mutex_);
    // An empty folder is passed on as it is: joined with the file name it would become a relative
    // path, and the log would land in the working directory.
    file_.set_path(folder.empty() ? folder : folder / "analytics.jsonl");
}

void AnalyticsService::reset()
{
    std::lock_guard lock(mutex_);
    file_.set_path({});
    validator_ = nullptr;
    failures_.clear();
}

void AnalyticsService::log_event(std::string_view name)
{
    log_event(name, {});
}

void AnalyticsService::log_event(std::string_view name, std::vector<AnalyticsParameter> params)
{
    // The time is taken before the lock, so when threads compete, neighbouring events may be
    // stored slightly out of time order.
    AnalyticsEvent event{std::string(name), std::move(params),
                         std::chrono::duration<double>(
                             std::chrono::system_clock::now().time_since_epoch()).count()};
    std::lock_guard lock(mutex_);
    if (validator_) {
        if (std::optional<std::string> failure = validator_(event)) {
            spdlog::error("analytics: {}", *failure);
            failures_.push_back(std::move(*failure));
        }
    }
    // Without a log file (tests, benchmarks) the line is not even written out: a battle logs a payment per hit.
    if (!file_.path().empty()) file_.append(event.json_line());
    for (AnalyticsRecorder* recorder : recorders_) {
        recorder->record(event);
    }
}

void AnalyticsService::set_validator(Validator validator)
{
    std::lock_guard lock(mutex_);
    validator_ = std::move(validator);
}

std::vector<std::string> AnalyticsService::validation_failures() const
{
    std::lock_guard lock(mutex_);
    return failures_;
}

void AnalyticsService::clear_validation_failures()
{
    std::lock_guard lock(mutex_);
    failures_.clear();
}

void AnalyticsService::attach(AnalyticsRecorder& recorder)
{
    std::lock_guard lock(mutex_);
    recorders_.push_back(&recorder);
}

void AnalyticsService::detach(AnalyticsRecorder& recorder)
{
    // Waits for a delivery in progress, so once this returns no record() call can reach the
    // recorder being destroyed.
    std::lock_guard lock(mutex_);
    std::erase(recorders_, &recorder);
}

AnalyticsService& analytics()
{
    static AnalyticsService service;
    return service;
}

} // namespace services
