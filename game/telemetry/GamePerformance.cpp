/*
 * Starts the telemetry library one frame end after this object starts, and wraps its loading
 * groups and events. The start calls return a handle, which the caller passes to the matching stop
 * call.
 */
#include "game/telemetry/GamePerformance.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "game/core/GameFiles.h"

namespace {
services::LoadingTimeMetadata inter_level_metadata() {
    services::LoadingTimeMetadata metadata;
    metadata.state = services::LoadingState::InterLevel;
    return metadata;  // source, compression, connectivity, speed and latency all 0: not given
}
}  // namespace

void GamePerformance::Awake() {
    // When the claim to be the long-lived instance fails, the library is left unconfigured.
    if (!AwakeAsLongLived()) return;
    tuner.configure(GameFiles::profile_folder);
}

void GamePerformance::Start() { start_routine(start_library()); }

engine::Routine GamePerformance::start_library() {
    co_await engine::end_of_frame();
    const services::TelemetryStartResult result = tuner.start();
    spdlog::debug("Performance telemetry library started with code: {}", services::to_string(result));
    tuner.set_upload_callback([](const std::string& request_name) {
        spdlog::debug("Telemetry uploaded with request name: {}", request_name);
    });
}

std::uint64_t GamePerformance::StartRecordingLoadingGroup() {
    // A group carries no scene annotation; its events do.
    return tuner.start_loading_group(inter_level_metadata(), std::nullopt).handle;
}

std::uint64_t GamePerformance::StartRecordingLoadingEvent(int sceneIndex) {
    // The shift keeps 0 free for Scene::Invalid: index 0 is sent as 1, AssetsScenesLoading.
    return tuner.start_loading_event(inter_level_metadata(), services::TelemetryAnnotation{sceneIndex + 1}).handle;
}

// The library's error codes are ignored: a stale handle is its business.
void GamePerformance::StopRecordingLoadingEvent(std::uint64_t handle) { tuner.stop_loading_event(handle); }
void GamePerformance::StopRecordingLoadingGroup(std::uint64_t handle) { tuner.stop_loading_group(handle); }
