/*
 * Routes the game's ad requests to the selected network's adapter and keeps the connection state
 * that the adapters consult. Start and each reconnection run InitAds, which starts one network's
 * SDK, while Update polls reachability and sets isHaveInternet. Later calls look the adapter up
 * afresh. Native ads come back the other way: the adapter leaves one in the shared state, and
 * ShowNativeAdsCustom copies it into the caller's widgets.
 */
#include "game/ads/AdsManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/ShareUiManager.h"
#include "game/telemetry/RemoteConfigController.h"

namespace {
void show_ad_image(engine::Image& widget, const services::AdImage& image) {
    widget.icon = image.icon;
    widget.color = image.color;
}
}  // namespace

void AdsManager::Awake() {
    if (AwakeAsLongLived()) RemoteAdSettings::Register(*this);
}

void AdsManager::Start() { start_routine(InitAds()); }

engine::Routine AdsManager::InitAds() {
    co_await engine::wait_seconds(2.0);
    if (!isHaveInternet) co_return;  // the connectivity watch runs this again when the connection returns
    // Network A starts unless the remote configuration has completed in time and selects B.
    const RemoteConfigController* config = RemoteConfigController::Instance.get();
    // The acquire load makes whatever was written before a releasing store of this flag visible to
    // SelectedNetwork().
    const bool completed = config && config->getCompleted.load(std::memory_order_acquire);
    Adapter(completed ? SelectedNetwork() : AdNetworkAdapter::Network::A).InitSdk();
}

void AdsManager::Update() {
    if (!engine::Engine::current().reachability().is_reachable()) {
        isHaveInternet = false;
        isDisconnect = true;
        if (ShareUiManager* share = ShareUiManager::Instance.get())
            if (engine::GameObject* panel = share->OfflinePanelObj()) panel->set_active(true);
        return;
    }
    isHaveInternet = true;
    // isDisconnect turns an outage into a single restart: after 300 frames offline, InitAds starts
    // once, on the first frame online. If the link is down when its wait ends, that run stops and
    // the next reconnection starts another.
    if (isDisconnect) {
        isDisconnect = false;
        start_routine(InitAds());
    }
}

AdNetworkAdapter::Network AdsManager::SelectedNetwork() {
    const RemoteConfigController* config = RemoteConfigController::Instance.get();
    const bool applovin = config && config->qorMediation.get() == "applovin";
    return applovin ? AdNetworkAdapter::Network::B : AdNetworkAdapter::Network::A;
}

AdNetworkAdapter& AdsManager::Adapter(AdNetworkAdapter::Network network) {
    const auto index = static_cast<std::size_t>(network);
    if (auto* adapter = dynamic_cast<AdNetworkAdapter*>(adapters_[index].get())) return *adapter;
    return absent_[index];
}

void AdsManager::RequestReward() { Adapter().RequestReward(); }

bool AdsManager::CanShowReward() { return Adapter().CanShowReward(); }

void AdsManager::ShowReward(std::function<void()> _rewardShow, std::function<void()> _rewardClose) {
    Adapter().ShowReward(std::move(_rewardShow), std::move(_rewardClose));
}

void AdsManager::RequestNative() { Adapter().RequestNative(); }

// Null widgets are skipped. With no ad waiting, nothing changes and the panel keeps its state.
void AdsManager::ShowNativeAdsCustom(engine::Image* adIcon, engine::Image* adChoices, engine::Image* adBg,
                                     engine::Text* adHeadLine, engine::Text* adAdvertiser,
                                     engine::Text* adCallToAction, engine::GameObject* nativePanel) {
    if (!Adapter().ServesNativeAds() || !isNativeLoaded || !nativeAd) return;
    isNativeLoaded = false;  // each loaded native ad is displayed once
    services::NativeAd& ad = *nativeAd;
    // The background takes just the first image and is registered only when there is one, which is
    // why the list below leaves it out.
    if (adBg && !ad.images().empty()) {
        show_ad_image(*adBg, ad.images().front());
        ad.register_view(*adBg);
    }
    if (adIcon) show_ad_image(*adIcon, ad.icon());
    if (adChoices) show_ad_image(*adChoices, ad.ad_choices_logo());
    if (adHeadLine) adHeadLine->text = ad.headline();
    if (adAdvertiser) adAdvertiser->text = ad.advertiser();
    if (adCallToAction) adCallToAction->text = ad.call_to_action();
    for (engine::Component* view : std::initializer_list<engine::Component*>{adIcon, adChoices, adHeadLine, adAdvertiser,
                                                                             adCallToAction})
        if (view) ad.register_view(*view);
    if (nativePanel) nativePanel->set_active(true);
}

void AdsManager::ShowOpenAds(std::function<void()> _openAdsClose) { Adapter().ShowOpenAds(std::move(_openAdsClose)); }

// Returns a copy, so a unit published later doesn't alter an id already handed out.
std::string AdsManager::RewardAdUnitAdmob() const {
    const std::string& production = rewardIdAdmob.get();
    return useKeyTest || production.empty() ? keyTestReward : production;
}

std::string AdsManager::NativeAdUnitAdmob() const {
    const std::string& production = nativeIdAdmob.get();
    return useKeyTest || production.empty() ? keyTestNative : production;
}
