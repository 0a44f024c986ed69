#include "game/core/Utility.h"

#include <fmt/format.h>

#include "game/telemetry/GamePerformance.h"

std::string Utility::CoinAmountToString(int coin) {
    if (coin < 1000) return std::to_string(coin);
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
    performance->StopRecordingLoadingEvent(eventHandle);
    performance->StopRecordingLoadingGroup(groupHandle);
}

void Utility::ResetProcessState() {
    REWARD_COIN_AMOUNT = 14000;
    CurGameMode = GameMode::Main;
    isWin = false;
    lastScreen = "app_open";
    FailTimesCount = 0;
    levelOfItem = 0;
    firstPlayInSession = false;
    groupHandle = 0;
    eventHandle = 0;
    list_hard_level_monster = {14, 33, 54, 70, 81, 91};
    list_hard_level_warrior = {28, 50, 61, 80, 95};
}
