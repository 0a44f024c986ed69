/*
 * Turns a stopped arrow into a payout and a reload. Update moves the arrow and rewrites the
 * caption until a button clears active, which fixes the multiplier to be paid. A claim runs from
 * the press through a half-second wait and an advertisement to claim_reward, while declining
 * reloads straight away. The flag asking_ covers only the wait before the ad request; leaving_ is
 * set by whichever exit comes first and bars the other.
 */
#include "game/hud/SpinPrize.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/routine/ShowAfter.h"
#include "game/ads/AdsManager.h"
#include "game/core/Balance.h"
#include "game/core/GameManager.h"
#include "game/core/TimeUtils.h"
#include "game/core/Utility.h"
#include "game/hud/UiManager.h"
#include "services/analytics/AnalyticsService.h"

using services::AnalyticsParameter;

namespace {

// The stored level counts from zero, and without a GameManager it reads as 0.
int level_index() { return GameManager::instance ? GameManager::instance->GetLevel() : 0; }

std::string level_name(int number) { return "level_" + std::to_string(number); }

void log_reward(const char* event, const std::string& screen) {
    services::analytics().log_event(event, {AnalyticsParameter::text("reward_id", "claim"),
                                            AnalyticsParameter::text("screen_name", screen)});
}

void select_content(const std::string& screen, const char* content_name) {
    services::analytics().log_event("qor_select_content",
                                    {AnalyticsParameter::text("level_name", level_name(level_index() + 1)),
                                     AnalyticsParameter::text("screen_name", screen),
                                     AnalyticsParameter::text("content_name", content_name)});
}

// Leaving for the next attempt: the start-up of the next scene reports how long the load took.
void stamp_leaving(const std::string& screen) {
    Utility::lastScreen = screen;
    // The screen's name is part of the key, as in load_time_win_to_ingame, so wins and losses are
    // timed apart.
    TimeUtils::SetActionTime("load_time_" + screen + "_to_ingame");
    // The time runs from the time_in_win or time_in_lose stamp that the HUD sets as it reveals the
    // result panel.
    services::analytics().log_event(
        "qor_screen_view", {AnalyticsParameter::text("level_name", level_name(level_index())),
                            AnalyticsParameter::text("screen_name", screen),
                            AnalyticsParameter::real("time", TimeUtils::GetActionDeltaTime("time_in_" + screen))});
}

// Loads the scene the HUD stands in once more, by its build index; without a HUD or a scene
// nothing happens.
void reload() {
    UiManager* hud = UiManager::instance.get();
    if (hud && hud->game_object().scene()) hud->LoadSceneRoutine(hud->game_object().scene()->build_index());
}

}  // namespace

void SpinPrize::OnEnable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->RequestNative();
}

void SpinPrize::Start() {
    // The limits and the speed are wired by the scene, so the bar is built here and not with the
    // object. Until then bar_ is empty and the arrow stays put.
    bar_.emplace(MultiplierBar::WinRewardZones(), min_dist_arrow, max_dist_arrow, speed_arrow);
    bar_->start_right();
    start_routine(engine::show_after(no_thanks_btn, NoThanksDelaySeconds));
}

void SpinPrize::Update() {
    if (!active) return;
    arrow_spin();
    multi_number_spin();
}

void SpinPrize::arrow_spin() {
    if (!arrow || !bar_) return;
    arrow->anchored_position.x = bar_->sweep(arrow->anchored_position.x, engine::time().delta_time());
}

void SpinPrize::multi_number_spin() {
    // Set before the early return, so the base reward is known even when no arrow is wired.
    total_earning = UiManager::base_reward();
    if (!arrow || !bar_) return;
    // Where the arrow's place gives no multiplier, the last one and its caption stay. A base of
    // 120 under a multiplier of 3 reads 360.
    if (const auto m = bar_->multiplier_at(arrow->anchored_position.x)) {
        multi = *m;
        if (coin_text) coin_text->text = std::to_string(Balance::times(total_earning, multi));
    }
}

std::string SpinPrize::screen() { return Utility::isWin ? "win" : "lose"; }

int SpinPrize::played_level() {
    // Gives the same number after either result. A player at stored level 4 who wins has already
    // been moved to 5, which is returned as it is; one who loses is still at 4, and the visible
    // lose panel adds the 1.
    const UiManager* hud = UiManager::instance.get();
    const bool lost = hud && hud->lose_panel && hud->lose_panel->active_self();
    return level_index() + (lost ? 1 : 0);
}

void SpinPrize::button_Claim() {
    if (asking_ || leaving_) return;
    active = false;
    asking_ = true;
    start_routine(WaitRewardAds());
}

engine::Routine SpinPrize::WaitRewardAds() {
    co_await engine::wait_seconds(AdDelaySeconds);
    // Cleared before the ad is requested, so a player whose ad pays nothing can press again. The
    // arrow stays stopped, so the offer is the same.
    asking_ = false;
    const std::string where = screen();
    // The reward can arrive after this component is gone, so the callback tests a handle instead
    // of using the bare pointer.
    const engine::Handle<SpinPrize> self = this;
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowReward([where] { log_reward("qor_reward_impression", where); },
                        [self] {
                            if (self) self->claim_reward();
                        });
    log_reward("qor_reward_click", where);
    select_content(where, "claim");
}

void SpinPrize::claim_reward() {
    // An offer declined while the ad was on its way, or a second reward call, must not pay.
    if (leaving_) return;
    leaving_ = true;
    const int reward = Balance::times(total_earning, multi);
    const std::string where = screen();
    UiManager* hud = UiManager::instance.get();
    if (hud && btn_claim) hud->CreateCoinsToAdd(*btn_claim, reward);
    // The reload waits 1.5 seconds, which leaves the coins time to fly and the reports below time
    // to go out first.
    start_routine(LoadNewLevel());
    stamp_leaving(where);
    const int played = played_level();
    log_reward("qor_reward_complete", where);
    services::analytics().log_event("qor_earn_virtual_currency", {AnalyticsParameter::text("level_name", level_name(played)),
                                                                  AnalyticsParameter::text("earn_position", "claim"),
                                                                  AnalyticsParameter::integer("value", reward)});
    services::analytics().log_event("qor_using_currency", {AnalyticsParameter::text("level_name", fmt::format("level_{0}", played)),
                                                           AnalyticsParameter::text("status", "in"),
                                                           AnalyticsParameter::text("currency", "coin"),
                                                           AnalyticsParameter::integer("value", reward),
                                                           AnalyticsParameter::text("item_id", "claim")});
    if (hud) hud->log_level_end();
}

engine::Routine SpinPrize::LoadNewLevel() {
    co_await engine::wait_seconds(ReloadDelaySeconds);
    reload();
}

void SpinPrize::button_NoThanks() {
    if (leaving_) return;
    leaving_ = true;
    active = false;
    // Screen and level are read before the reload begins, as both depend on the state of the
    // current result.
    const std::string where = screen();
    const int played = played_level();
    reload();
    // The first four levels leave without the load-time stamp and screen view.
    if (played >= 5)
        stamp_leaving(where);
    else
        Utility::lastScreen = where;
    UiManager* hud = UiManager::instance.get();
    services::analytics().log_event("qor_earn_virtual_currency",
                                    {AnalyticsParameter::text("level_name", level_name(played)),
                                     AnalyticsParameter::text("earn_position", "no_thanks"),
                                     AnalyticsParameter::integer("value", hud ? hud->totalCoinInLevelWithoutReward : 0)});
    select_content(where, "no_thanks");
    if (hud) hud->log_level_end();
}
