/*
 * Stands in for an ad network by logging an error on each SDK, request or reward call.
 * ShowReward() runs neither callback, while ShowOpenAds() runs its own immediately.
 */
#include "game/ads/AbsentAdNetwork.h"

#include <spdlog/spdlog.h>

void AbsentAdNetwork::InitSdk() { ReportMissing(); }

void AbsentAdNetwork::RequestReward() { ReportMissing(); }

void AbsentAdNetwork::ShowReward(std::function<void()> /*_rewardShow*/, std::function<void()> /*_rewardClose*/) {
    ReportMissing();
    ShowAdNotAvailable();
}

void AbsentAdNetwork::ShowOpenAds(std::function<void()> _openAdsClose) {
    if (_openAdsClose) _openAdsClose();
}

void AbsentAdNetwork::ReportMissing() const {
    spdlog::error("ads: the game is set to use {}, which this run has no adapter for: no ads", name_);
}
