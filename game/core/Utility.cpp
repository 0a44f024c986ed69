/*
 * Shortens coin amounts for display, and brackets a scene load with GamePerformance recordings
 * whose handles wait in the run state between start and cleanup.
 */
#include "game/core/Utility.h"

#include <fmt/format.h>

#include "game/telemetry/GamePerformance.h"

std::string Utility::CoinAmountToString(int coin) {
    if (coin < 1000) return std::to_string(coin);
    // Integer division drops the remainder, so 999999 gives "999K".
    if (coin < 1000000) return fmt::format("{0}K", coin / 1000);
    if (coin < 1000000000) return fmt::format("{0}M", coin / 1000000);
    return fmt::format("{0}B", coin / 1000000000);
}

void Utility::StartRecordingLoadingScreen(int sceneIndex) {
    auto* performance = GamePerformance::Instance();
    if (!performance) return;
    groupHandle = performance->StartRecordingLoadingGroup();
    eventHandle = performance->StartRecordingLoadingEvent(sceneIndex);
}

void Utility::CleanupLoadingScreen() {
    auto* performance = GamePerformance::Instance();
    if (!performance) return;
    // Stops in reverse order of starting: the event first, then its group.
    performance->StopRecordingLoadingEvent(eventHandle);
    performance->StopRecordingLoadingGroup(groupHandle);
}
