/*
 * Hands out a limited number of ad rewards per calendar day, with the date of the last refill and
 * the remaining count kept in PrefManager rather than in the object. Enabling refills the count if
 * a new day has come, asks for an ad and draws the button; a press takes one claim, redraws and
 * shows the ad, whose second callback pays the gems. The refill has to come before the redraw,
 * which reads the stored count.
 */
#include "game/collection/ShopGem.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiShow.h"
#include "game/ads/AdsManager.h"
#include "game/core/CalendarDate.h"
#include "game/core/GameManager.h"
#include "game/core/PrefManager.h"
#include "game/hud/UiManager.h"
#include "services/analytics/AnalyticsService.h"

using services::AnalyticsParameter;

namespace {

void log_reward(const char* event) {
    // The id repeats the value of GemsPerClaim as text, so the two have to change together.
    services::analytics().log_event(event, {AnalyticsParameter::text("reward_id", "claim_20"),
                                            AnalyticsParameter::text("screen_name", "gem")});
}

int stored_level() {
    GameManager* profile = GameManager::instance.get();
    return profile ? profile->GetLevel() : 0;
}

}  // namespace

void ShopGem::OnEnable() {
    CheckNewDay();
    if (AdsManager* ads = AdsManager::Instance()) ads->RequestReward();
    show_claims_left();
    enableTimeInSeconds = engine::time().realtime_since_startup();
}

void ShopGem::OnDisable() {
    services::analytics().log_event(
        "qor_screen_view",
        {AnalyticsParameter::text("level_name", "level_" + std::to_string(stored_level())),
         AnalyticsParameter::text("screen_name", "gem"),
         AnalyticsParameter::real("time", engine::time().realtime_since_startup() - enableTimeInSeconds)});
}

void ShopGem::CheckNewDay() {
    const CalendarDate today = CalendarDate::Today();
    const std::string stored = PrefManager::GetString(LAST_DATE, "");
    if (!stored.empty()) {
        if (const auto last = CalendarDate::FromSlashed(stored)) {
            // A stored date equal to or later than today gives nothing, so turning the clock back
            // does not refill the claims.
            if (today <= *last) {
                spdlog::debug("It's not a new day yet.");
                return;
            }
            spdlog::debug("It's a new day!");
        } else {
            // Only this game writes the key; a damaged value counts as a new day and is mended.
            spdlog::error("stored '{}' is not a date: \"{}\"; counting a new day", LAST_DATE, stored);
        }
    }
    PrefManager::SetString(LAST_DATE, today.Slashed());
    // The count is set, not added to: 2 claims left over from yesterday become 3, not 5.
    PrefManager::SetInt(COUNT_REWARD, ClaimsPerDay);
}

void ShopGem::show_claims_left() {
    // A count that was never stored reads as 0, which greys the button.
    const int left = PrefManager::GetInt(COUNT_REWARD, 0);
    if (btnReward) (left < 1 ? grey : blue).apply(*btnReward);
    engine::set_text(textRemaining, std::to_string(left));
}

void ShopGem::OnClickReward() {
    const int left = PrefManager::GetInt(COUNT_REWARD, 0);
    if (left <= 0) return;
    // Used up at the press, whether or not an ad shows or is watched to the end.
    PrefManager::SetInt(COUNT_REWARD, left - 1);
    show_claims_left();
    // The callback may run after this shop is gone, so it captures a handle it can test instead of
    // a bare pointer.
    const engine::Handle<ShopGem> self = this;
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowReward([] { log_reward("qor_reward_impression"); },
                        [self] {
                            // Earned is paid, even if the shop was closed meanwhile.
                            UiManager* hud = UiManager::instance.get();
                            const engine::Image* button = self ? self->btnReward.get() : nullptr;
                            const auto* from = button ? button->get_component<engine::RectTransform>() : nullptr;
                            // With the button still there, the gems go through CreatGemsToAdd with
                            // its rectangle as the starting place; without it they are added to
                            // the HUD directly.
                            if (hud && from)
                                hud->CreatGemsToAdd(*from, GemsPerClaim, {});
                            else if (hud)
                                hud->increment_gems(GemsPerClaim);
                            log_reward("qor_reward_complete");
                        });
    services::analytics().log_event("qor_select_content",
                                    {AnalyticsParameter::text("level_name", "level_" + std::to_string(stored_level() + 1)),
                                     AnalyticsParameter::text("screen_name", "gem"),
                                     AnalyticsParameter::text("content_name", "claim")});
    log_reward("qor_reward_click");
}
