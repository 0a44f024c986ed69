/*
 * Asks the ads facade every frame whether a rewarded ad is ready and updates the image and button;
 * Awake keeps the image's starting alpha for showing it again.
 */
#include "game/ads/Fetch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardButtonLoading.h"

void Fetch::Awake() {
    if (auto* image = get_component<engine::Image>()) shown_alpha_ = image->color.a;
}

void Fetch::Update() {
    AdsManager* ads = AdsManager::Instance();
    const bool ready = ads && ads->CanShowReward();
    reward_button_loading::show(get_component<engine::Image>(),
                                reward_button_loading::enclosing_button(game_object()), !ready, shown_alpha_);
}
