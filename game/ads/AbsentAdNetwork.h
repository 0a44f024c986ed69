#pragma once
#include <string>

#include "game/ads/AdNetworkAdapter.h"

// Serves in place of a selected ad network that this run has no adapter for: its SDK
// never starts, no rewarded ad is ever ready, and the log says why.
class AbsentAdNetwork : public AdNetworkAdapter {
public:
    explicit AbsentAdNetwork(std::string name) : name_(std::move(name)) {}

    void InitSdk() override;
    void RequestReward() override;
    bool CanShowReward() const override { return false; }
    void ShowReward(std::function<void()> _rewardShow, std::function<void()> _rewardClose) override;
    // Nothing to wait for: the hand-over runs at once.
    void ShowOpenAds(std::function<void()> _openAdsClose) override;

private:
    void ReportMissing() const;
    std::string name_;
};
