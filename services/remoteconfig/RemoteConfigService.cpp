/*
 * Fetches key/value pairs from a JSON file standing in for a server and serves them as text. Each
 * check or fetch gets its own thread, kept in a list so that it can be joined. A good fetch only
 * stores its pairs; get_value() sees them after activate() copies them over the active set. One
 * mutex guards the values and the fetch state, a second one the thread list, and file reading
 * happens under neither.
 */
#include "services/remoteconfig/RemoteConfigService.h"

#include <spdlog/spdlog.h>

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/LoggingThread.h"
#include "engine/files/RegularFile.h"

namespace services {

namespace {
// Length of the sliding window over which server fetches are counted, measured back from the
// current fetch.
constexpr std::chrono::hours kThrottleWindow{1};
}  // namespace

std::string_view to_string(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableMissing";
}

std::string_view to_string(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::NoFetchYet: return "none";
        case LastFetchStatus::Pending: return "pending";
        case LastFetchStatus::Success: return "succeeded";
        case LastFetchStatus::Failure: return "failed";
    }
    return "none";
}

// Invalid reads as "no reason" because a fetch without a source fails with it.
std::string_view to_string(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid: return "no reason";
        case FetchFailureReason::Throttled: return "throttled";
        case FetchFailureReason::Error: return "error";
    }
    return "no reason";
}

// The tasks hold a bare `this`, so they are joined here while the members still exist.
RemoteConfigService::~RemoteConfigService() { wait_for_tasks(); }

void RemoteConfigService::set_source(std::optional<std::filesystem::path> file) {
    std::lock_guard lock(mutex_);
    source_ = std::move(file);
}

std::shared_future<void> RemoteConfigService::check_and_fix_dependencies_async(std::function<void(DependencyStatus)> then) {
    return run_async([this, then = std::move(then)] {
        const DependencyStatus status =
            dependencies_available_.load() ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
        if (then) then(status);
    });
}

// The count and Pending are set on the caller's thread, before the worker exists, so info() does
// not show the previous outcome as final once this has returned. The matching decrement is in
// finish_locked(). `then` runs with mutex_ released and may call back into the service.
std::shared_future<void> RemoteConfigService::fetch_async(std::chrono::seconds cache_expiration, std::function<void()> then) {
    {
        std::lock_guard lock(mutex_);
        ++fetches_in_flight_;
        info_.last_fetch_status = LastFetchStatus::Pending;
    }
    return run_async([this, cache_expiration, then = std::move(then)] {
        fetch(cache_expiration);
        if (then) then();
    });
}

// Starts `work` on a thread of its own. The promise sits in a shared_ptr because it cannot be
// copied, and it has to live until the worker has fulfilled it.
std::shared_future<void> RemoteConfigService::run_async(std::function<void()> work) {
    auto done = std::make_shared<std::promise<void>>();
    std::shared_future<void> future = done->get_future().share();
    // Held while the thread is started and stored, so wait_for_tasks() cannot look at the list
    // between the two.
    std::lock_guard lock(tasks_mutex_);
    tasks_.push_back(engine::start_logging_thread([work = std::move(work), done] {
        try {
            work();
        } catch (const std::exception& e) {
            spdlog::error("remote config: a task failed: {}", e.what());
        }
        // Reached after a caught exception too, so a waiter is released although the task failed;
        // the future itself carries no error.
        done->set_value();
    }));
    return future;
}

// The list is swapped out and joined with the lock released, because a continuation that starts
// another task needs tasks_mutex_ to store it. A task must not call this itself: it would be
// joining its own thread.
void RemoteConfigService::wait_for_tasks() {
    for (;;) {
        std::vector<std::thread> running;
        {
            std::lock_guard lock(tasks_mutex_);
            running.swap(tasks_);
        }
        if (running.empty()) return;
        for (auto& task : running) task.join();  // a task may have started another: look again
    }
}

// Runs on a worker. The checks go from cheapest to dearest: cache, network, source, quota, then
// the file. Each return path calls finish_locked() once, which keeps the in-flight count right.
void RemoteConfigService::fetch(std::chrono::seconds cache_expiration) {
    const auto now = std::chrono::system_clock::now();
    std::optional<std::filesystem::path> source;
    {
        std::lock_guard lock(mutex_);
        // An expiration of zero skips the cache, and a default fetch_time means no fetch has
        // succeeded yet. With 600 seconds, a success 599 seconds ago answers this fetch and one
        // 600 seconds ago does not.
        const bool cached = cache_expiration.count() > 0 && info_.fetch_time != std::chrono::system_clock::time_point{} &&
                            now - info_.fetch_time < cache_expiration;
        if (cached) return finish_locked(LastFetchStatus::Success);
        // Copied so that the file can be read without the lock while set_source() changes the
        // original.
        source = source_;
    }
    if (!network_available_.load()) {
        spdlog::warn("remote config: fetch failed: no network connection");
        std::lock_guard lock(mutex_);
        return finish_locked(LastFetchStatus::Failure, FetchFailureReason::Error);
    }
    if (!source) {
        std::lock_guard lock(mutex_);
        return finish_locked(LastFetchStatus::Failure, FetchFailureReason::Invalid);  // no server to ask: no reason given
    }
    {
        std::lock_guard lock(mutex_);
        while (!server_fetches_.empty() && now - server_fetches_.front() >= kThrottleWindow) server_fetches_.pop_front();
        // With five fetches from 10:00 to 10:20, a sixth at 10:30 is refused and the throttle ends
        // at 11:00, when the oldest leaves the window. A refused fetch is not added, so retrying
        // does not prolong the wait.
        if (static_cast<int>(server_fetches_.size()) >= kFetchesPerHour) {
            info_.throttled_end_time = server_fetches_.front() + kThrottleWindow;
            return finish_locked(LastFetchStatus::Failure, FetchFailureReason::Throttled);
        }
        // The slot is spent before the file is read, so a fetch that then fails to read it counts
        // as well.
        server_fetches_.push_back(now);
    }
    auto values = read_source(*source);
    std::lock_guard lock(mutex_);
    // A failed read leaves the pairs and the time of the last good fetch as they were.
    if (!values) return finish_locked(LastFetchStatus::Failure, FetchFailureReason::Error);
    fetched_ = std::move(*values);
    fetched_since_activation_ = true;
    info_.fetch_time = now;
    finish_locked(LastFetchStatus::Success);
}

void RemoteConfigService::finish_locked(LastFetchStatus outcome, FetchFailureReason reason) {
    --fetches_in_flight_;
    // With two fetches running, the first to end leaves the count at 1 and the status Pending; the
    // last one to end writes its outcome. The failure reason survives a later success, so it means
    // something only beside Failure.
    info_.last_fetch_status = fetches_in_flight_ > 0 ? LastFetchStatus::Pending : outcome;
    if (outcome == LastFetchStatus::Failure) info_.last_fetch_failure_reason = reason;
}

std::optional<std::map<std::string, std::string>> RemoteConfigService::read_source(const std::filesystem::path& file) const {
    const auto contents = engine::RegularFile::read(file);
    if (!contents.text) {
        spdlog::error("remote config source {}: {}", file.string(), contents.problem);
        return std::nullopt;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(*contents.text);
    } catch (const nlohmann::json::parse_error& e) {
        spdlog::error("remote config source {}: not valid JSON: {}", file.string(), e.what());
        return std::nullopt;
    }
    if (!document.is_object()) {
        spdlog::error("remote config source {}: wants an object of key/value pairs, got {}", file.string(),
                      document.type_name());
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // A string is stored without its quotes, 3 becomes "3" and true becomes "true". A null, array
    // or object costs only its own key; the other pairs are kept.
    for (const auto& [key, value] : document.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            values[key] = value.dump();
        else
            spdlog::error("remote config source {}: key '{}' wants a text, a number or true/false, got {}; skipped",
                          file.string(), key, value.type_name());
    }
    return values;
}

void RemoteConfigService::set_defaults(std::map<std::string, std::string> defaults) {
    std::lock_guard lock(mutex_);
    defaults_ = std::move(defaults);
}

bool RemoteConfigService::activate() {
    std::lock_guard lock(mutex_);
    if (!fetched_since_activation_) return false;
    // Replaces the whole set rather than merging, so a key gone from the latest fetch falls back
    // to its default.
    active_ = fetched_;
    fetched_since_activation_ = false;
    return true;
}

// Returns a copy, which stays valid when another thread activates new values.
std::optional<std::string> RemoteConfigService::get_value(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(std::string(key)); it != active_.end()) return it->second;
    if (auto it = defaults_.find(std::string(key)); it != defaults_.end()) return it->second;
    return std::nullopt;
}

ConfigInfo RemoteConfigService::info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

}  // namespace services
