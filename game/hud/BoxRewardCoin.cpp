/*
 * Offers coins for watching a rewarded ad. Each update works out the amount and its caption again,
 * so the offer follows the configured mode and the current creature prices. A press asks for the
 * ad and logs the click; the payout runs from the ad's reward callback, which flies the coins to
 * the HUD and logs the currency events.
 */
#include "game/hud/BoxRewardCoin.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/hud/UiManager.h"
#include "game/telemetry/RemoteConfigController.h"
#include "services/analytics/AnalyticsService.h"

using services::AnalyticsParameter;

namespace {

// Without a configuration object the box behaves as in mode 1, the plain fixed amount.
int mode() {
    const RemoteConfigController* config = RemoteConfigController::Instance.get();
    return config ? config->qor_reward_ad_button.load() : 1;
}

// The stored level counts from 0 and the logged name from 1: level 4 is logged as "level_5".
// Without a profile it is "level_1".
std::string level_name() {
    return "level_" + std::to_string(GameManager::instance ? GameManager::instance->GetLevel() + 1 : 1);
}

void log_reward(const char* event) {
    services::analytics().log_event(event, {AnalyticsParameter::text("reward_id", "treasure"),
                                            AnalyticsParameter::text("screen_name", "ingame")});
}

}  // namespace

std::string BoxRewardCoin::Caption(int amount) {
    // Whole-number division drops the rest: 999999 gives "999K", 1999999 gives "1M", and anything
    // under 1000 gives "0K".
    return amount < 1000000 ? fmt::format("{}K", amount / 1000) : fmt::format("{}M", amount / 1000000);
}

void BoxRewardCoin::SetCoinReward(int index) {
    const int fixed = Utility::REWARD_COIN_AMOUNT;
    const int chosen = mode();
    if (chosen == 1 || chosen == 2) {
        countCoinReward = fixed;
        txtCoinReward = fmt::format("{}K", fixed / 1000);
        // Only mode 2 calls this, so the waiting time does not grow in frames spent in another
        // mode.
        if (chosen == 2) Move();
    } else {
        GameManager* profile = GameManager::instance.get();
        const int price = profile ? std::max(profile->get_actual_coin_monster(), profile->get_actual_coin_warrior()) : 0;
        // The index is the price multiple. With prices of 3000 and 4000 and an index of 5 the
        // offer is 20000, unless the fixed amount is larger. A missing profile gives a price of 0,
        // which leaves the choice to the fixed amount.
        countCoinReward = std::max(index * price, fixed);
        txtCoinReward = Caption(countCoinReward);
    }
    if (txtRewardCoin) txtRewardCoin->text = txtCoinReward;
}

void BoxRewardCoin::Move() {
    time += engine::time().delta_time();
    if (time <= ShakeAfterSeconds || !animator) return;
    // Told every frame; the state goes on from where it is rather than starting again.
    if (animator->current_state() != "box_reward") animator->play("box_reward");
    // Width swings between 0.92 and 1.08 while height takes the opposite value, so the box looks
    // squashed and stretched rather than resized. Following the state's own time keeps the wobble
    // in step with the animation.
    const float wobble = 1.0f + 0.08f * std::sin(animator->state_time() * 18.0f);
    game_object().transform.set_local_scale({wobble, 2.0f - wobble, 1.0f});
}

void BoxRewardCoin::OnClickBox() {
    play_sound("button");
    // The reward callback can run long after the press, so it holds a handle and checks that the
    // box still exists before paying.
    const engine::Handle<BoxRewardCoin> self = this;
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowReward([] { log_reward("qor_reward_impression"); },
                        [self] {
                            if (self) self->claim_reward();
                        });
    // Logged even when there is no ads manager: it counts presses, not ads shown.
    log_reward("qor_reward_click");
    services::analytics().log_event("qor_select_content", {AnalyticsParameter::text("level_name", level_name()),
                                                           AnalyticsParameter::text("screen_name", "ingame"),
                                                           AnalyticsParameter::text("content_name", "treasure")});
}

void BoxRewardCoin::claim_reward() {
    // Read once, so the coin flight and both currency events carry the same figure.
    const int amount = countCoinReward;
    UiManager* hud = UiManager::instance.get();
    const engine::RectTransform* box = get_component<engine::RectTransform>();
    if (hud && box) {
        // The coins land later, so the callback checks the HUD again instead of keeping the raw
        // pointer.
        const engine::Handle<UiManager> target = hud;
        hud->CreateCoinsToAdd(*box, amount, [target] {
            if (target) target->manage_coins_start();
        });
    }
    services::analytics().log_event("qor_earn_virtual_currency", {AnalyticsParameter::text("level_name", level_name()),
                                                                  AnalyticsParameter::text("earn_position", "treasure"),
                                                                  AnalyticsParameter::integer("value", amount)});
    log_reward("qor_reward_complete");
    services::analytics().log_event("qor_using_currency", {AnalyticsParameter::text("level_name", level_name()),
                                                           AnalyticsParameter::text("status", "in"),
                                                           AnalyticsParameter::text("currency", "coin"),
                                                           AnalyticsParameter::integer("value", amount),
                                                           AnalyticsParameter::text("item_id", "treasure")});
}
