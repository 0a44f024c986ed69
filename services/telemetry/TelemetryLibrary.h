#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/analytics/JsonLinesFile.h"

namespace services {

// What start() reports. The library works only after a start that gave Ok.
enum class TelemetryStartResult { Ok, AlreadyStarted, OutputUnwritable };
std::string_view to_string(TelemetryStartResult result);

// What each recording call reports.
enum class TelemetryErrorCode { Ok, InvalidHandle, NotStarted };
std::string_view to_string(TelemetryErrorCode code);

// The state the app was in when a load began.
enum class LoadingState : std::int32_t {
    Unknown = 0, FirstRun = 1, ColdStart = 2, WarmStart = 3, HotStart = 4, InterLevel = 5,
};

// Describes a load; zero in a field means "not given".
struct LoadingTimeMetadata {
    LoadingState state = LoadingState::Unknown;
    std::int32_t source = 0;
    std::int32_t compression_level = 0;
    std::int32_t network_connectivity = 0;
    std::uint64_t network_transfer_speed_bps = 0;
    std::uint64_t network_latency_ns = 0;
};

// Tags a measurement with the scene it belongs to (the game's scene enumeration value).
struct TelemetryAnnotation {
    std::int32_t scene = 0;
};

struct TelemetryHandleResult {
    std::uint64_t handle = 0;  // 0 only when `error` is not Ok
    TelemetryErrorCode error = TelemetryErrorCode::Ok;
};

// The performance-telemetry library ("tuner"): loading groups and loading-time events,
// each named by a 64-bit handle. Every call is kept as a record, in memory and as a line of
// `telemetry.jsonl` in the configured folder; a stop that matches an open handle also
// carries when it started and how long it took. The calls come from one thread (the
// game's frame thread); the library's own upload thread runs beside it.
class TelemetryLibrary {
public:
    // Called with the request name of each finished upload, on the library's upload
    // thread, never on the thread that asked for the upload.
    using UploadCallback = std::function<void(const std::string& request_name)>;

    TelemetryLibrary();
    ~TelemetryLibrary();  // waits for an upload in progress
    TelemetryLibrary(const TelemetryLibrary&) = delete;
    TelemetryLibrary& operator=(const TelemetryLibrary&) = delete;

    // Records go to `telemetry.jsonl` in `folder`; an empty path keeps them in memory only.
    // Called before start(), which opens the file.
    void configure(const std::filesystem::path& folder);

    TelemetryStartResult start();

    TelemetryHandleResult start_loading_group(const LoadingTimeMetadata& metadata,
                                              std::optional<TelemetryAnnotation> annotation);
    TelemetryHandleResult start_loading_event(const LoadingTimeMetadata& metadata,
                                              TelemetryAnnotation annotation);
    // InvalidHandle for a handle that is unknown, already stopped or of the other kind.
    TelemetryErrorCode stop_loading_event(std::uint64_t handle);
    TelemetryErrorCode stop_loading_group(std::uint64_t handle);

    void set_upload_callback(UploadCallback callback);
    // Uploads what has been recorded on the upload thread and then calls the upload
    // callback there. Does nothing before a successful start. Not to be called from the
    // callback itself.
    void flush_upload();

    // Every record so far, oldest first; each is one line of the file.
    std::vector<nlohmann::ordered_json> records() const;

private:
    enum class Kind { Group, Event };
    struct OpenMeasurement {
        Kind kind;
        double start_time;  // seconds since the epoch
        std::chrono::steady_clock::time_point started;
    };

    TelemetryHandleResult start_measurement(std::string_view call, Kind kind,
                                            const LoadingTimeMetadata& metadata,
                                            std::optional<TelemetryAnnotation> annotation);
    TelemetryErrorCode stop_measurement(std::string_view call, Kind kind, std::uint64_t handle);
    void upload(std::uint64_t number);
    double record(nlohmann::ordered_json entry);  // needs mutex_ held; returns the record's time

    mutable std::mutex mutex_;
    JsonLinesFile file_;
    bool started_ = false;
    std::uint64_t next_handle_ = 1;
    std::uint64_t uploads_ = 0;
    std::unordered_map<std::uint64_t, OpenMeasurement> open_;
    std::vector<nlohmann::ordered_json> records_;
    UploadCallback upload_callback_;
    std::thread upload_thread_;
};

} // namespace services
