#pragma once
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace services {

// Whether the service's platform can run on this device.
enum class DependencyStatus { Available, UnavailableMissing };
std::string_view to_string(DependencyStatus status);

enum class LastFetchStatus { NoFetchYet, Pending, Success, Failure };
// Why the last fetch failed; Invalid when the service gives no reason.
enum class FetchFailureReason { Invalid, Throttled, Error };
std::string_view to_string(LastFetchStatus status);
std::string_view to_string(FetchFailureReason reason);

struct ConfigInfo {
    LastFetchStatus last_fetch_status = LastFetchStatus::NoFetchYet;
    FetchFailureReason last_fetch_failure_reason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point fetch_time{};          // of the last successful fetch
    std::chrono::system_clock::time_point throttled_end_time{};  // when Throttled
};

// The remote-configuration service, simulated. Its "server" is a JSON file of key/value
// pairs; fetches run on worker threads and hand their continuation the outcome through
// info(). Values are text: a number or a truth value in the file reads as its JSON text.
// A fetch with no source, no network or an unreadable file fails and the game goes on
// with the defaults. The server allows kFetchesPerHour fetches an hour and throttles the
// rest. Every call is safe from any thread.
class RemoteConfigService {
public:
    static constexpr int kFetchesPerHour = 5;

    RemoteConfigService() = default;
    ~RemoteConfigService();  // waits for the tasks still running
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    void set_source(std::optional<std::filesystem::path> file);
    void set_network_available(bool available) { network_available_.store(available); }
    // A device without the service's platform (tests).
    void set_dependencies_available(bool available) { dependencies_available_.store(available); }

    // Both run on a worker thread and then call `then` there; the future is ready after it.
    std::shared_future<void> check_and_fix_dependencies_async(std::function<void(DependencyStatus)> then);
    // A fetch younger than `cache_expiration` is answered from the last one.
    std::shared_future<void> fetch_async(std::chrono::seconds cache_expiration, std::function<void()> then);

    void set_defaults(std::map<std::string, std::string> defaults);
    // Makes the fetched values the active ones, at once; false when nothing new was fetched.
    bool activate();
    // The active value, else the default, else nothing.
    std::optional<std::string> get_value(std::string_view key) const;
    ConfigInfo info() const;

    // Waits until no task of the service is running.
    void wait_for_tasks();

private:
    std::shared_future<void> run_async(std::function<void()> work);
    void fetch(std::chrono::seconds cache_expiration);
    // Ends one fetch; mutex_ held.
    void finish_locked(LastFetchStatus outcome, FetchFailureReason reason = FetchFailureReason::Invalid);
    // The server's answer: the file's pairs, or nothing (the reason logged).
    std::optional<std::map<std::string, std::string>> read_source(const std::filesystem::path& file) const;

    mutable std::mutex mutex_;
    std::optional<std::filesystem::path> source_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool fetched_since_activation_ = false;
    ConfigInfo info_;
    int fetches_in_flight_ = 0;
    std::deque<std::chrono::system_clock::time_point> server_fetches_;  // within the last hour

    std::atomic<bool> network_available_{true};
    std::atomic<bool> dependencies_available_{true};

    std::mutex tasks_mutex_;
    std::vector<std::thread> tasks_;
};

}  // namespace services
