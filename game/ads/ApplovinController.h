#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "game/ads/AdNetworkAdapter.h"
#include "game/core/Singleton.h"
#include "services/ads/AdNetworkB.h"

// Drives ad network B's SDK for the ads facade: starts it, keeps one rewarded ad loaded
// (loading again after a failure with a growing wait), shows it, and reports every step
// to analytics. Network B has no native ads. The SDK reports on its worker thread; each
// event is handed to the frame thread before it touches the game. Lives for the whole run.
class ApplovinController : public Singleton<ApplovinController>, public AdNetworkAdapter {
public:
    std::string adUnitIdReward;
    int retryAttemptReward = 0;
    bool requestReward = false;
    std::function<void()> rewardShow;
    std::function<void()> rewardClose;

    // The SDK itself; the game advances its clock at the end of every frame.
    std::shared_ptr<services::AdNetworkB> sdk = services::AdNetworkB::create();

    void Awake() override;
    void Start() override;

    // What the ads facade asks, in this network's terms.
    void InitSdk() override { InitSdkMax(); }
    void RequestReward() override { LoadRewardedAd(); }
    bool CanShowReward() const override { return IsLoadReward(); }
    void ShowReward(std::function<void()> _rewardShow, std::function<void()> _rewardClose) override;
    void ShowOpenAds(std::function<void()> _openClose) override;

    void InitSdkMax();
    void LoadRewardedAd();
    bool IsLoadReward() const;

    // The wait of the back-off retry now pending, in seconds, or 0 when none is.
    double PendingRetrySeconds() const { return pendingRetry_; }

private:
    void HandleInitialized(bool success);
    void HandleLoaded(std::string unit);
    void HandleLoadFailed(std::string unit, services::AdNetworkBError error);
    void HandleDisplayed(std::string unit);
    void HandleDisplayFailed(std::string unit, services::AdNetworkBError error);
    void HandleHidden(std::string unit);
    void HandleRewardReceived(std::string unit);
    void HandleRevenuePaid(std::string unit, services::AdNetworkBAdInfo info);

    engine::Routine retry_after(double seconds);
    double pendingRetry_ = 0.0;
};
