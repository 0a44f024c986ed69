#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "game/ads/AdNetworkAdapter.h"
#include "game/core/Singleton.h"
#include "services/ads/AdNetworkA.h"

// Drives ad network A's SDK for the ads facade: starts it, keeps a rewarded ad loaded,
// shows it, loads native ads, and reports every step to analytics. The SDK reports on
// its worker thread; each event is handed to the frame thread before it touches the game.
// Lives for the whole run.
class AdmobController : public Singleton<AdmobController>, public AdNetworkAdapter {
public:
    static inline const std::string KEY_COUNT_REWARD_SHOW = "count_reward_show";

    std::shared_ptr<services::RewardedAd> reward;
    std::string rewardId;
    int retryAttemptReward = 0;
    std::function<void()> showReward;
    std::string nativeId;
    bool requestingNative = false;
    int retryLoadNative = 0;

    // The SDK itself; the game advances its clock at the end of every frame.
    std::shared_ptr<services::AdNetworkA> sdk = services::AdNetworkA::create();

    void Awake() override;
    void Start() override;

    // What the ads facade asks, in this network's terms.
    void InitSdk() override { InitSdkAds(); }
    void RequestReward() override { RequestRewardAd(); }
    bool CanShowReward() const override { return reward && reward->can_show(); }
    void ShowReward(std::function<void()> _rewardShow, std::function<void()> _rewardClose) override {
        ShowRewardAd(std::move(_rewardShow), std::move(_rewardClose));
    }
    bool ServesNativeAds() const override { return true; }
    void RequestNative() override { RequestNativeAd(); }

    void InitSdkAds();
    void RequestAds();
    void RequestRewardAd();
    void ShowRewardAd(std::function<void()> _showReward, std::function<void()> _earnReward);
    void RequestNativeAd();
    void ShowOpenAds(std::function<void()> _openAdsClose) override;
    void CallActionInMainThread(std::function<void()> action);

private:
    void LoadReward();
    void HandleInitCompleted(std::vector<services::AdapterStatus> adapters);
    void HandleRewardedLoaded(std::shared_ptr<services::RewardedAd> ad, std::optional<services::AdError> error);
    void HandleRewardedOpened();
    void HandleRewardedPaid(services::AdValue value, std::string network);
    void HandleNativeLoaded(std::shared_ptr<services::NativeAd> ad);
    void HandleNativeFailedToLoad(services::AdError error);
    void HandleNativeImpression();
    void HandleNativePaid(services::AdValue value, std::string network);

    // Only the first failure since start is retried: after 2^min(6, count) seconds, which is 2.
    static bool ShouldRetry(int failures);
    engine::Routine call_after(double seconds, void (AdmobController::*step)());
};
