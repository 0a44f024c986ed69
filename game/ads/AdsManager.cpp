#include "game/ads/AdsManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobController.h"
#include "game/ads/ShareUiManager.h"
#include "game/core/Toast.h"
#include "game/telemetry/RemoteConfigController.h"

namespace {
void show_ad_image(engine::Image& widget, const services::AdImage& image) {
    widget.icon = image.icon;
    widget.color = image.color;
}
}  // namespace

void AdsManager::Awake() { AwakeAsLongLived(); }

void AdsManager::Start() { start_routine(InitAds()); }

engine::Routine AdsManager::InitAds() {
    co_await engine::wait_seconds(2.0);
    if (!isHaveInternet) co_return;  // the connectivity watch runs this again when the connection returns
    const RemoteConfigController* config = RemoteConfigController::Instance.get();
    if (config && config->getCompleted.load(std::memory_order_acquire) && config->qorMediation.get() == "applovin") {
        ReportNetworkBMissing();
        co_return;
    }
    if (AdmobController* admob = AdmobController::Instance()) admob->InitSdkAds();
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
    if (isDisconnect) {
        isDisconnect = false;
        start_routine(InitAds());
    }
}

bool AdsManager::UseApplovin() {
    const RemoteConfigController* config = RemoteConfigController::Instance.get();
    return config && config->qorMediation.get() == "applovin";
}

void AdsManager::ReportNetworkBMissing() {
    spdlog::error("ads: the remote configuration selects ad network B, which this build does not have: no ads");
}

void AdsManager::ShowAdNotAvailable() {
    if (Toast* toast = Toast::instance.get()) toast->ShowMessage(AD_NOT_AVAILABLE, 1.5f);
}

void AdsManager::RequestReward() {
    if (UseApplovin()) return ReportNetworkBMissing();
    if (AdmobController* admob = AdmobController::Instance()) admob->RequestRewardAd();
}

bool AdsManager::CanShowReward() {
    if (UseApplovin()) return false;
    const AdmobController* admob = AdmobController::Instance();
    return admob && admob->reward && admob->reward->can_show();
}

void AdsManager::ShowReward(std::function<void()> _rewardShow, std::function<void()> _rewardClose) {
    if (UseApplovin()) {
        ReportNetworkBMissing();
        ShowAdNotAvailable();
    } else if (AdmobController* admob = AdmobController::Instance()) {
        admob->ShowRewardAd(std::move(_rewardShow), std::move(_rewardClose));
    } else {
        ShowAdNotAvailable();
    }
}

void AdsManager::RequestNative() {
    if (UseApplovin()) return;
    if (AdmobController* admob = AdmobController::Instance()) admob->RequestNativeAd();
}

void AdsManager::ShowNativeAdsCustom(engine::Image* adIcon, engine::Image* adChoices, engine::Image* adBg,
                                     engine::Text* adHeadLine, engine::Text* adAdvertiser,
                                     engine::Text* adCallToAction, engine::GameObject* nativePanel) {
    if (UseApplovin() || !isNativeLoaded || !nativeAd) return;
    isNativeLoaded = false;  // each loaded native ad is displayed once
    services::NativeAd& ad = *nativeAd;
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

void AdsManager::ShowOpenAds(std::function<void()> _openAdsClose) {
    AdmobController* admob = UseApplovin() ? nullptr : AdmobController::Instance();
    if (admob)
        admob->ShowOpenAds(std::move(_openAdsClose));
    else if (_openAdsClose)
        _openAdsClose();  // network B (or no adapter): at once
}

std::string AdsManager::RewardAdUnitAdmob() const {
    const std::string& production = rewardIdAdmob.get();
    return useKeyTest || production.empty() ? keyTestReward : production;
}

std::string AdsManager::NativeAdUnitAdmob() const {
    const std::string& production = nativeIdAdmob.get();
    return useKeyTest || production.empty() ? keyTestNative : production;
}
