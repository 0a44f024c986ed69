#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/routine/Routine.h"
#include "game/ads/AbsentAdNetwork.h"
#include "game/ads/AdNetworkAdapter.h"
#include "game/core/Singleton.h"
#include "game/telemetry/RemoteAdSettings.h"
#include "services/ads/AdNetworkA.h"
#include "services/remoteconfig/PublishedValue.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The one way the game uses advertising: chooses the ad network, starts its SDK once the
// device is online, watches connectivity, and offers rewarded and native ads. The network's
// work is done by the adapter that registered for it (AdmobController for network A,
// ApplovinController for network B).
// Lives for the whole run.
class AdsManager : public Singleton<AdsManager>, public RemoteAdSettings {
public:
    // Shared by both network adapters; one copy for the run (ProcessState::Reset starts
    // it again).
    struct RunState {
        bool isHaveInternet = true;
        bool isInitSdk = false;
        bool pauseGame = false;
        std::shared_ptr<services::NativeAd> nativeAd;
        bool isNativeLoaded = false;
    };
    static RunState run;  // defined below the class: its starting values need the class complete
    static inline bool& isHaveInternet = run.isHaveInternet;
    static inline bool& isInitSdk = run.isInitSdk;
    static inline bool& pauseGame = run.pauseGame;
    static inline std::shared_ptr<services::NativeAd>& nativeAd = run.nativeAd;
    static inline bool& isNativeLoaded = run.isNativeLoaded;

    // `--ads-production`: the scenes' ads start out of test mode and without the network A
    // override, so that the remote configuration's choice of network takes effect.
    static inline bool ProductionAds = false;

    // Settings of the scene.
    bool useKeyTest = !ProductionAds;
    bool useAdmob = !ProductionAds;
    bool useApplovin = false;
    bool isDisconnect = false;
    // Written by the remote configuration's completion step on its worker thread.
    services::PublishedValue<std::string> rewardIdAdmob{""};
    services::PublishedValue<std::string> nativeIdAdmob{""};
    std::string keyTestReward{services::AdNetworkA::kTestRewardedUnit};
    std::string keyTestNative{services::AdNetworkA::kTestNativeUnit};
    // Network B has no test units: these serve in test mode too.
    std::string sdkKeyMax{"adnet-b-sdk-key-mergefront"};
    std::string rewardIdMax{"adnet-b/rewarded/mergefront"};

    void Awake() override;
    void Start() override;
    // The connectivity watch.
    void Update() override;

    void RequestReward();
    bool CanShowReward();
    // `_rewardShow` runs when the ad has opened, `_rewardClose` when the reward is earned
    // (and only then); with no ad ready a toast says so and neither runs.
    void ShowReward(std::function<void()> _rewardShow, std::function<void()> _rewardClose);
    void RequestNative();
    void ShowNativeAdsCustom(engine::Image* adIcon, engine::Image* adChoices, engine::Image* adBg,
                             engine::Text* adHeadLine, engine::Text* adAdvertiser, engine::Text* adCallToAction,
                             engine::GameObject* nativePanel);
    // The splash screen's hand-over: shows no ad; runs `_openAdsClose` now or on the next frame.
    void ShowOpenAds(std::function<void()> _openAdsClose);

    // Network A's ad unit for the next load: the test unit in test mode or when no
    // production unit is set.
    std::string RewardAdUnitAdmob() const;
    std::string NativeAdUnitAdmob() const;

    Mediation mediation() const override { return {useKeyTest, useAdmob, useApplovin}; }
    services::PublishedValue<std::string>& reward_unit() override { return rewardIdAdmob; }
    services::PublishedValue<std::string>& native_unit() override { return nativeIdAdmob; }

    // A network's adapter registers itself here when it wakes.
    template <class Adapter>
    static void RegisterAdapter(AdNetworkAdapter::Network network, Adapter& adapter) {
        static_assert(std::is_base_of_v<AdNetworkAdapter, Adapter>, "only an ad network's adapter serves the facade");
        adapters_[static_cast<std::size_t>(network)] = &adapter;
    }

private:
    engine::Routine InitAds();
    // "applovin" in the remote configuration selects network B; it is asked at every call,
    // so a configuration that arrives late moves the following calls to network B.
    static AdNetworkAdapter::Network SelectedNetwork();
    // The selected network's adapter, or a stand-in that serves no ads when it has none.
    AdNetworkAdapter& Adapter(AdNetworkAdapter::Network network);
    AdNetworkAdapter& Adapter() { return Adapter(SelectedNetwork()); }

    static inline std::array<engine::Handle<engine::Behaviour>, 2> adapters_;
    std::array<AbsentAdNetwork, 2> absent_{AbsentAdNetwork{"ad network A"}, AbsentAdNetwork{"ad network B"}};
};

inline AdsManager::RunState AdsManager::run;
