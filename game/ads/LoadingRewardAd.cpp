/*
 * Polls the ads manager every frame while startable and passes the result to the shared loading
 * look; with no manager the button stays in its loading state.
 */
#include "game/ads/LoadingRewardAd.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardButtonLoading.h"

void LoadingRewardAd::Awake() { FindWidgets(); }

void LoadingRewardAd::Update() {
    if (!isStartable) return;
    AdsManager* ads = AdsManager::Instance();
    EnableLoading(!(ads && ads->CanShowReward()));
}

void LoadingRewardAd::EnableLoading(bool enable) {
    reward_button_loading::show(loadingImg.get(), adsBtn.get(), enable, shown_alpha_);
}

void LoadingRewardAd::StartLoading() {
    FindWidgets();
    isStartable = true;
    EnableLoading(true);
}

void LoadingRewardAd::StopLoading() {
    FindWidgets();
    isStartable = false;
    EnableLoading(false);
}

void LoadingRewardAd::FindWidgets() {
    if (!loadingImg) {
        loadingImg = get_component<engine::Image>();
        // Read when the image is found, before EnableLoading can set its alpha to zero; read
        // later, the image could come back invisible.
        if (loadingImg) shown_alpha_ = loadingImg->color.a;
    }
    if (!adsBtn) adsBtn = reward_button_loading::enclosing_button(game_object());
}
