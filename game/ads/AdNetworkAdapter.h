#pragma once
#include <functional>
#include <string>

// What the ads facade asks of the ad network that serves the game. Each network's
// adapter answers in its own SDK's terms; the facade never asks which one it has.
class AdNetworkAdapter {
public:
    enum class Network { A, B };

    virtual ~AdNetworkAdapter() = default;

    // Starts the SDK; when it is already initialised, only asks for a rewarded ad again.
    virtual void InitSdk() = 0;
    virtual void RequestReward() = 0;
    virtual bool CanShowReward() const = 0;
    // `_rewardShow` runs when the ad has opened, `_rewardClose` when the reward is earned
    // (and only then); with no ad ready the adapter shows the "not available" toast.
    virtual void ShowReward(std::function<void()> _rewardShow, std::function<void()> _rewardClose) = 0;
    // The splash screen's hand-over: shows no ad; runs `_openAdsClose` now or on a later frame.
    virtual void ShowOpenAds(std::function<void()> _openAdsClose) = 0;
    // Native ads; a network without them keeps these defaults.
    virtual bool ServesNativeAds() const { return false; }
    virtual void RequestNative() {}

    static inline const std::string AD_NOT_AVAILABLE = "Ad is not available at the moment";
    // The toast for a show attempt that found no ad.
    static void ShowAdNotAvailable();

protected:
    // The wait before loading again after `failures` failed loads in a row: 2, 4, 8, 16,
    // 32 seconds, then 64 for every later failure.
    static double RetryDelay(int failures);
};
