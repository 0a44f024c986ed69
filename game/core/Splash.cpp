/*
 * Runs the start screen: Awake stamps the opening time, Start launches the bar routine, and
 * LoadGame begins the main scene's load once the bar is full. A first launch goes there directly,
 * while later ones hand LoadGame over as a completion.
 */
#include "game/core/Splash.h"

#include "engine/core/Engine.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefManager.h"
#include "game/core/TimeUtils.h"
#include "game/core/Utility.h"
#include "services/analytics/AnalyticsService.h"

using services::AnalyticsParameter;

void Splash::Awake() {
    engine::time().target_frame_rate = 60;
    TimeUtils::SetActionTime("time_in_app_open");
}

void Splash::Start() { start_routine(fill_bar()); }

// An absent key means a first launch, hence the default of true.
bool Splash::IsFirstTime() { return PrefManager::GetBool(PrefManager::KEY_IS_FIRST_TIME, true); }
void Splash::IsFirstTime(bool value) { PrefManager::SetBool(PrefManager::KEY_IS_FIRST_TIME, value); }

engine::Routine Splash::fill_bar() {
    float elapsed = 0.0f;
    while (elapsed < TIME_TO_LOAD) {
        if (imgProgress) imgProgress->fill_amount = elapsed / TIME_TO_LOAD;
        elapsed += engine::time().delta_time();
        co_await engine::next_frame();
    }
    // The loop's last write is below 1, so the full bar is set here.
    if (imgProgress) imgProgress->fill_amount = 1.0f;
    if (IsFirstTime()) {
        IsFirstTime(false);
        LoadGame();
    } else {
        // The completion may run on a later frame, when this object may be gone; the handle then
        // makes it do nothing.
        auto load = [handle = engine::Handle<Splash>(this)] {
            if (handle) handle->LoadGame();
        };
        if (ShowOpenAds)
            ShowOpenAds(std::move(load));
        else if (AdsManager* ads = AdsManager::Instance())
            ads->ShowOpenAds(std::move(load));
        else
            load();
    }
}

void Splash::LoadGame() {
    Utility::StartRecordingLoadingScreen(1);
    engine::Engine::current().load_scene_async(Utility::MainSceneName);
    TimeUtils::SetActionTime("load_time_app_open_to_ingame");
    // The time sent counts from Awake's stamp, so it includes the bar and any wait for the
    // hand-over.
    services::analytics().log_event("qor_screen_view", {AnalyticsParameter::text("level_name", ""),
                                                        AnalyticsParameter::text("screen_name", "loading_screen"),
                                                        AnalyticsParameter::real("time", TimeUtils::GetActionDeltaTime("time_in_app_open"))});
}
