/*
 * Collects delivered events until take() empties the list. record() runs while the service holds
 * its own lock, so code holding this mutex must not call into the service, or the two locks could
 * deadlock.
 */
#include "services/analytics/AnalyticsRecorder.h"

#include <utility>

namespace services {

AnalyticsRecorder::AnalyticsRecorder(AnalyticsService& service) : service_(service)
{
    service_.attach(*this);
}

AnalyticsRecorder::~AnalyticsRecorder()
{
    service_.detach(*this);
}

std::vector<AnalyticsEvent> AnalyticsRecorder::take()
{
    std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
}

void AnalyticsRecorder::record(const AnalyticsEvent& event)
{
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}

} // namespace services
