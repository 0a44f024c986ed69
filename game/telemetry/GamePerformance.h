#pragma once
#include <cstdint>

#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"
#include "services/telemetry/TelemetryLibrary.h"

// Measures how long scene loads take, tagging each with the scene being loaded.
// Lives for the whole run.
class GamePerformance : public Singleton<GamePerformance> {
public:
    // A scene's telemetry value is its build index + 1.
    enum class Scene : std::int32_t { Invalid = 0, AssetsScenesLoading = 1, AssetsScenesLevels = 2, AssetsScenesChallenge = 3 };

    void Awake() override;
    void Start() override;

    std::uint64_t StartRecordingLoadingGroup();
    std::uint64_t StartRecordingLoadingEvent(int sceneIndex);
    void StopRecordingLoadingEvent(std::uint64_t handle);
    void StopRecordingLoadingGroup(std::uint64_t handle);

    services::TelemetryLibrary tuner;

private:
    engine::Routine start_library();
};
