/*
 * Simulates a telemetry library that hands out handles for loading measurements and logs each
 * start, stop and upload as a JSON record. Starting and stopping go through two shared helpers,
 * with the kind of measurement telling groups from events. All records pass through record(),
 * which stamps them and puts them in memory and in the file. Calls made before a successful
 * start() are refused, but starts and stops are still recorded. One mutex covers the state shared
 * with the upload thread.
 */
#include "services/telemetry/TelemetryLibrary.h"

#include "engine/core/LoggingThread.h"

#include <utility>

#include <fmt/format.h>

namespace services {

namespace {

double seconds_since_epoch()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The ordered JSON type keeps the keys in the order written here, and the state goes out as its
// number.
nlohmann::ordered_json to_json(const LoadingTimeMetadata& metadata)
{
    nlohmann::ordered_json json;
    json["state"] = static_cast<std::int32_t>(metadata.state);
    json["source"] = metadata.source;
    json["compression_level"] = metadata.compression_level;
    json["network_connectivity"] = metadata.network_connectivity;
    json["network_transfer_speed_bps"] = metadata.network_transfer_speed_bps;
    json["network_latency_ns"] = metadata.network_latency_ns;
    return json;
}

} // namespace

std::string_view to_string(TelemetryStartResult result)
{
    switch (result) {
    case TelemetryStartResult::Ok: return "Ok";
    case TelemetryStartResult::AlreadyStarted: return "AlreadyStarted";
    case TelemetryStartResult::OutputUnwritable: return "OutputUnwritable";
    }
    return "Unknown";
}

std::string_view to_string(TelemetryErrorCode code)
{
    switch (code) {
    case TelemetryErrorCode::Ok: return "Ok";
    case TelemetryErrorCode::InvalidHandle: return "InvalidHandle";
    case TelemetryErrorCode::NotStarted: return "NotStarted";
    }
    return "Unknown";
}

TelemetryLibrary::TelemetryLibrary() : file_("telemetry") {}

// The upload thread uses this object's members, so it has to end before they are destroyed.
TelemetryLibrary::~TelemetryLibrary()
{
    if (upload_thread_.joinable()) {
        upload_thread_.join();
    }
}

void TelemetryLibrary::configure(const std::filesystem::path& folder)
{
    std::lock_guard lock(mutex_);
    // An empty folder is passed on as it is; joined with the file name it would give a relative
    // path, and so a file in the working directory.
    file_.set_path(folder.empty() ? folder : folder / "telemetry.jsonl");
}

TelemetryStartResult TelemetryLibrary::start()
{
    std::lock_guard lock(mutex_);
    TelemetryStartResult result = TelemetryStartResult::Ok;
    // An empty path skips the opening and starts in memory only. When the file cannot be opened,
    // started_ stays false, so start() can be tried again. The attempt is recorded below whatever
    // its result.
    if (started_) {
        result = TelemetryStartResult::AlreadyStarted;
    } else if (!file_.path().empty() && !file_.open()) {
        result = TelemetryStartResult::OutputUnwritable;
    } else {
        started_ = true;
    }
    nlohmann::ordered_json entry;
    entry["call"] = "start";
    entry["result"] = to_string(result);
    record(std::move(entry));
    return result;
}

TelemetryHandleResult TelemetryLibrary::start_loading_group(const LoadingTimeMetadata& metadata,
                                                            std::optional<TelemetryAnnotation> annotation)
{
    return start_measurement("start_loading_group", Kind::Group, metadata, annotation);
}

TelemetryHandleResult TelemetryLibrary::start_loading_event(const LoadingTimeMetadata& metadata,
                                                            TelemetryAnnotation annotation)
{
    return start_measurement("start_loading_event", Kind::Event, metadata, annotation);
}

TelemetryErrorCode TelemetryLibrary::stop_loading_event(std::uint64_t handle)
{
    return stop_measurement("stop_loading_event", Kind::Event, handle);
}

TelemetryErrorCode TelemetryLibrary::stop_loading_group(std::uint64_t handle)
{
    return stop_measurement("stop_loading_group", Kind::Group, handle);
}

// Groups and events draw from the same counter, so a handle is unique across both kinds: a group
// may get 1 and the event after it 2. Before a start the handle stays 0 and the counter does not
// move.
TelemetryHandleResult TelemetryLibrary::start_measurement(std::string_view call, Kind kind,
                                                          const LoadingTimeMetadata& metadata,
                                                          std::optional<TelemetryAnnotation> annotation)
{
    std::lock_guard lock(mutex_);
    TelemetryHandleResult result;
    if (started_) {
        result.handle = next_handle_++;
    } else {
        result.error = TelemetryErrorCode::NotStarted;
    }
    nlohmann::ordered_json entry;
    entry["call"] = call;
    entry["handle"] = result.handle;
    entry["error"] = to_string(result.error);
    entry["metadata"] = to_json(metadata);
    // Groups may come without an annotation; the key is then written as null, so each start record
    // has the same keys.
    entry["annotation"] = annotation ? nlohmann::ordered_json{{"scene", annotation->scene}}
                                     : nlohmann::ordered_json();
    const double time = record(std::move(entry));
    if (result.error == TelemetryErrorCode::Ok) {
        // Keeps the time stamped on the start record, so the stop record's "started" equals it
        // exactly. The steady clock is read as well because the duration must not jump when the
        // system clock is adjusted.
        open_.emplace(result.handle, OpenMeasurement{kind, time, std::chrono::steady_clock::now()});
    }
    return result;
}

// A handle of the wrong kind gives InvalidHandle and leaves its measurement open, so the right
// call can still stop it.
TelemetryErrorCode TelemetryLibrary::stop_measurement(std::string_view call, Kind kind,
                                                      std::uint64_t handle)
{
    std::lock_guard lock(mutex_);
    nlohmann::ordered_json entry;
    entry["call"] = call;
    entry["handle"] = handle;
    TelemetryErrorCode error = TelemetryErrorCode::Ok;
    const auto open = open_.find(handle);
    if (!started_) {
        error = TelemetryErrorCode::NotStarted;
    } else if (open == open_.end() || open->second.kind != kind) {
        error = TelemetryErrorCode::InvalidHandle;
    }
    entry["error"] = to_string(error);
    // Only a matching stop carries "started" and "duration". Erasing the entry makes a second stop
    // of the same handle an InvalidHandle.
    if (error == TelemetryErrorCode::Ok) {
        entry["started"] = open->second.start_time;
        entry["duration"] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - open->second.started).count();
        open_.erase(open);
    }
    record(std::move(entry));
    return error;
}

void TelemetryLibrary::set_upload_callback(UploadCallback callback)
{
    std::lock_guard lock(mutex_);
    // An upload that has already copied the earlier callback still calls that one.
    upload_callback_ = std::move(callback);
}

void TelemetryLibrary::flush_upload()
{
    std::uint64_t number = 0;
    {
        std::lock_guard lock(mutex_);
        if (!started_) {
            return;
        }
        // Counted up before use, so the first request is telemetry_upload_1.
        number = ++uploads_;
    }
    // Waits for the previous upload, so uploads run one at a time and in order; assigning over a
    // thread not yet joined would also end the program. The mutex is released by now, since that
    // upload needs it to write its record.
    if (upload_thread_.joinable()) {
        upload_thread_.join();
    }
    upload_thread_ = engine::start_logging_thread([this, number] { upload(number); });  // its callback may log
}

void TelemetryLibrary::upload(std::uint64_t number)
{
    const std::string request_name = fmt::format("telemetry_upload_{}", number);
    UploadCallback callback;
    {
        std::lock_guard lock(mutex_);
        nlohmann::ordered_json entry;
        entry["call"] = "upload";
        entry["request_name"] = request_name;
        record(std::move(entry));
        // Copied under the lock but called after it, so the callback can use records() or
        // set_upload_callback() without deadlocking on the mutex.
        callback = upload_callback_;
    }
    if (callback) {
        callback(request_name);
    }
}

// Hands out a copy, as the upload thread may add a record at any time.
std::vector<nlohmann::ordered_json> TelemetryLibrary::records() const
{
    std::lock_guard lock(mutex_);
    return records_;
}

// Adds "time" as the last key, then writes the line before the entry is moved into memory. The
// entry is kept in memory even when the file did not take the line.
double TelemetryLibrary::record(nlohmann::ordered_json entry)
{
    const double time = seconds_since_epoch();
    entry["time"] = time;
    file_.append(entry.dump());
    records_.push_back(std::move(entry));
    return time;
}

} // namespace services
