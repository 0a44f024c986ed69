/*
 * Hides its panel at start, then offers its widgets to the ads manager every frame, but only while
 * a remote configuration exists and its native-ad value is exactly "yes".
 */
#include "game/ads/ShowNativeAdCustom.h"

#include "game/ads/AdsManager.h"
#include "game/telemetry/RemoteConfigController.h"

void ShowNativeAdCustom::Start() {
    if (nativePanel) nativePanel->set_active(false);
}

void ShowNativeAdCustom::Update() {
    const RemoteConfigController* config = RemoteConfigController::Instance.get();
    if (!config || config->qor_native_ad.get() != "yes") return;
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowNativeAdsCustom(adIcon.get(), adChoices.get(), adBg.get(), adHeadLine.get(), adAdvertiser.get(),
                                 adCallToAction.get(), nativePanel.get());
}
