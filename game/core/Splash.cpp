/*
 * Runs the start screen as two routines side by side: one times the progress bar and then starts
 * the main scene, the other draws creatures ahead, one per frame. Neither waits for the other, so
 * the bar's length doesn't depend on how much there is to draw. The stored first-time flag decides
 * whether the scene load starts directly or as the completion of an ads hand-over.
 */
#include "game/core/Splash.h"

#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderBackend.h"
#include "game/ads/AdsManager.h"
#include "game/art/GameArt.h"
#include "game/board/BoardLayout.h"
#include "game/content/GameContent.h"
#include "game/core/CreatureFamily.h"
#include "game/core/GameManager.h"
#include "game/core/PrefManager.h"
#include "game/core/TimeUtils.h"
#include "game/core/Utility.h"
#include "services/analytics/AnalyticsService.h"

using services::AnalyticsParameter;

void Splash::Awake() {
    engine::time().target_frame_rate = 60;
    TimeUtils::SetActionTime("time_in_app_open");
}

void Splash::Start() {
    start_routine(fill_bar());
    start_routine(prepare_board());
}

bool Splash::IsFirstTime() { return PrefManager::GetBool(PrefManager::KEY_IS_FIRST_TIME, true); }
void Splash::IsFirstTime(bool value) { PrefManager::SetBool(PrefManager::KEY_IS_FIRST_TIME, value); }

// The bar follows the sum of frame times, not real loading progress: 3.5 s of 7 gives a fill of
// 0.5.
engine::Routine Splash::fill_bar() {
    float elapsed = 0.0f;
    while (elapsed < TIME_TO_LOAD) {
        if (imgProgress) imgProgress->fill_amount = elapsed / TIME_TO_LOAD;
        elapsed += engine::time().delta_time();
        co_await engine::next_frame();
    }
    // The loop ends without drawing the last step, so the full bar is set here.
    if (imgProgress) imgProgress->fill_amount = 1.0f;
    if (IsFirstTime()) {
        // Cleared before loading, so the next launch takes the other branch.
        IsFirstTime(false);
        LoadGame();
    } else {
        // The completion may run on a later frame, so it holds a handle and does nothing if this
        // object is gone by then.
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

engine::Routine Splash::prepare_board() {
    engine::RenderBackend* renderer = engine::Engine::current().renderer();
    GameManager* profile = GameManager::instance.get();
    if (!renderer || !profile) co_return;
    // Each family and level once, on either side: the board's creatures and the current level's enemies.
    std::set<std::tuple<CharacterType, int, bool>> creatures;
    // The set drops repeats: three level 2 monsters on the board make one entry, while an enemy of
    // the same family and level stays separate through the flag.
    for (int i = 0; i < BoardLayout::Slots; ++i) {
        if (const int m = profile->get_save_monster(i); MonsterFamily::valid(m)) creatures.emplace(CharacterType::Monster, m, false);
        if (const int w = profile->get_save_warrior(i); WarriorFamily::valid(w)) creatures.emplace(CharacterType::Warrior, w, false);
    }
    const std::vector<LevelLineUp>& levels = GameContent::get().levels;
    // A stored level outside the table adds no enemies; the board's creatures are still prepared.
    if (const int level = profile->GetLevel(); level >= 0 && level < static_cast<int>(levels.size()))
        for (const EnemyPlacement& enemy : levels[static_cast<std::size_t>(level)].enemies)
            creatures.emplace(enemy.family, enemy.level, true);
    // One a frame: a few pictures each, so no frame of the splash gets slow.
    for (const auto& [family, level, enemy] : creatures) {
        co_await engine::next_frame();
        renderer->prepare([family, level, enemy](engine::Painter& painter) { GameArt::prepare_standing(painter, family, level, enemy); });
    }
}

void Splash::LoadGame() {
    Utility::StartRecordingLoadingScreen(1);
    engine::Engine::current().load_scene_async(Utility::MainSceneName);
    TimeUtils::SetActionTime("load_time_app_open_to_ingame");
    services::analytics().log_event("qor_screen_view", {AnalyticsParameter::text("level_name", ""),
                                                        AnalyticsParameter::text("screen_name", "loading_screen"),
                                                        AnalyticsParameter::real("time", TimeUtils::GetActionDeltaTime("time_in_app_open"))});
}
