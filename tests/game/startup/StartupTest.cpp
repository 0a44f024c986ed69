/*
 * Steps the splash and main scenes through simulated frames and checks what happens from launch to
 * the first board: the loading bar, the ad hook, the back key, toasts, sound, the loading
 * recording and the creatures drawn ahead. The fixture resets process-wide state and registers the
 * scenes; a test then sets any backend or saved flag of its own, loads scene 0 (splash) or 1
 * (levels), and runs frames. Singletons are reached through static instance pointers, so a load
 * comes before their use.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/audio/AudioBackend.h"
#include "engine/render/RenderBackend.h"
#include "game/content/GameContent.h"
#include "game/core/ProcessState.h"
#include "game/core/GameManager.h"
#include "game/core/PrefManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Splash.h"
#include "game/core/Toast.h"
#include "game/core/Utility.h"
#include "game/scenes/GameScenes.h"
#include "game/telemetry/GamePerformance.h"
#include "services/analytics/AnalyticsRecorder.h"
#include "tests/support/TestEngine.h"

namespace {
struct Startup : ::testing::Test {
    // Declared before the engine, so it is built first and destroyed last: it is there for
    // whatever the engine logs while being torn down.
    services::AnalyticsRecorder events;
    TestEngine t;
    Startup() {
        ProcessState::Reset();
        Splash::ShowOpenAds = nullptr;
        register_game_scenes(t.engine);
    }
    // The hook is static and would outlive the test, while the lambda one test stores in it
    // captures a local by reference.
    ~Startup() override { Splash::ShowOpenAds = nullptr; }
    // Sixty frames make a second. Adding 0.5 before the cut rounds to the nearest frame: 3.4 s
    // gives 204.5, cut to 204.
    void seconds(double s) { t.frames(static_cast<int>(s * 60 + 0.5)); }
    void press_back() {
        t.engine.input().push({engine::InputEvent::Kind::BackDown});
        t.engine.input().push({engine::InputEvent::Kind::BackUp});
        t.frames(2);
    }
};
// Counts what the game asks it to prepare, frame by frame, and draws nothing.
struct PreparingRenderer : engine::RenderBackend {
    // Starts with one slot so that a request made before the first render can be counted; back()
    // on an empty vector is undefined. Each render opens the next slot.
    std::vector<int> asked_per_frame{0};
    void render(engine::Engine&) override { asked_per_frame.push_back(0); }
    bool save_screenshot(const std::string&) override { return false; }
    void prepare(std::function<void(engine::Painter&)>) override { ++asked_per_frame.back(); }
    int asked() const {
        int n = 0;
        for (int a : asked_per_frame) n += a;
        return n;
    }
};
}  // namespace

TEST_F(Startup, FirstLaunchFillsTheBarForSevenSecondsThenLoadsTheMainScene) {
    t.engine.load_scene_now(0);
    auto* splash = t.scene().find_object_of_type<Splash>();
    ASSERT_NE(splash, nullptr);
    seconds(3.5);
    EXPECT_NEAR(splash->imgProgress->fill_amount, 0.5f, 0.02f);
    // 3.5 + 3.4 is 6.9 s and the next step makes 7.1 s, so the two scene checks stand 0.1 s either
    // side of the seven seconds.
    seconds(3.4);
    EXPECT_EQ(t.scene().name(), "splash");
    seconds(0.2);
    EXPECT_EQ(t.scene().name(), "levels");
    EXPECT_FALSE(PrefManager::GetBool(PrefManager::KEY_IS_FIRST_TIME, true));
    auto logged = events.take();
    auto view = std::find_if(logged.begin(), logged.end(), [](auto& e) { return e.name == "qor_screen_view"; });
    ASSERT_NE(view, logged.end());
    ASSERT_EQ(view->params.size(), 3u);
    EXPECT_EQ(std::get<std::string>(view->params[0].value), "");
    EXPECT_EQ(std::get<std::string>(view->params[1].value), "loading_screen");
}

TEST_F(Startup, LaterLaunchHandsLoadingToTheAdsFacade) {
    PrefManager::SetBool(PrefManager::KEY_IS_FIRST_TIME, false);
    std::function<void()> pending;
    Splash::ShowOpenAds = [&](std::function<void()> done) { pending = std::move(done); };
    t.engine.load_scene_now(0);
    seconds(8);
    // An empty std::function converts to false, so this fails if the hook never ran, and stops
    // before the call below would throw.
    ASSERT_TRUE(pending);
    EXPECT_EQ(t.scene().name(), "splash");  // nothing loads until the facade runs the completion
    pending();
    t.frames(1);
    EXPECT_EQ(t.scene().name(), "levels");
}

TEST_F(Startup, BackPressedTwiceWithinFiveSecondsQuits) {
    t.engine.load_scene_now(0);
    t.frames(1);
    press_back();
    EXPECT_EQ(Toast::instance->showing_message(), "Press back again to exit");
    EXPECT_FALSE(t.engine.quit_requested());
    press_back();
    EXPECT_TRUE(t.engine.quit_requested());
}

TEST_F(Startup, BackPressedSixSecondsApartShowsTheToastAgainAndDoesNotQuit) {
    t.engine.load_scene_now(0);
    t.frames(1);
    press_back();
    seconds(6);
    press_back();
    EXPECT_FALSE(t.engine.quit_requested());
    // The first press has lapsed, so the second counts as a first one again: 1, not 2. The press
    // that follows two frames later quits.
    EXPECT_EQ(GameManager::instance->pressedBackCount, 1);
    EXPECT_EQ(Toast::instance->showing_message(), "Press back again to exit");
    press_back();
    EXPECT_TRUE(t.engine.quit_requested());
}

TEST_F(Startup, ToastsShowOneAtATimeEachForItsTimePlusTheHideSecond) {
    t.engine.load_scene_now(1);
    t.frames(1);
    Toast* toast = Toast::instance.get();
    ASSERT_NE(toast, nullptr);
    toast->ShowMessage("first", 1.5f);
    // Both are asked for in the same frame. The first holds the toast for 1.5 + 1 = 2.5 s, checked
    // at 2.4 and 2.6 s; the second ends near 5 s, and the last look is at 5.2 s.
    toast->ShowMessage("second", 1.5f);
    EXPECT_EQ(toast->showing_message(), "first");
    seconds(2.4);
    EXPECT_EQ(toast->showing_message(), "first");  // hiding: 1.5 s shown plus 1 s animation
    seconds(0.2);
    EXPECT_EQ(toast->showing_message(), "second");
    seconds(2.6);
    EXPECT_EQ(toast->showing_message(), "");
    EXPECT_TRUE(toast->queue.empty());
}

TEST_F(Startup, SoundSettingZeroSilencesEffectsAndOneTakesEffectAtTheNextPlay) {
    auto audio = std::make_unique<engine::HeadlessAudio>();
    engine::HeadlessAudio* played = audio.get();
    t.engine.set_audio(std::move(audio));
    t.engine.load_scene_now(0);
    GameManager::instance->set_sound(0);
    SoundManager::instance->Play("coin");
    // Reading with [] adds a missing key with a zero count, so "coin" is in the map from here on;
    // the size of 1 at the end shows that the unknown name added no entry.
    EXPECT_EQ(played->played_clips["coin"], 0);
    GameManager::instance->set_sound(1);
    SoundManager::instance->Play("coin");
    SoundManager::instance->Play("no such sound");
    EXPECT_EQ(played->played_clips["coin"], 1);
    EXPECT_EQ(played->played_clips.size(), 1u);
}

TEST_F(Startup, SharedObjectsSurviveSceneLoadsAndDuplicatesGo) {
    t.engine.load_scene_now(0);
    GameManager* gm = GameManager::instance.get();
    SoundManager* sm = SoundManager::instance.get();
    t.engine.load_scene_async(1);
    t.frames(2);
    EXPECT_EQ(GameManager::instance.get(), gm);
    EXPECT_EQ(SoundManager::instance.get(), sm);
    EXPECT_EQ(t.engine.find_objects_of_type<GameManager>().size(), 1u);
    EXPECT_EQ(t.engine.find_objects_of_type<GamePerformance>().size(), 1u);
}

TEST_F(Startup, LoadingRecordingOfTheMainSceneIsAnnotatedTwoAndADoubleStopIsPassedOn) {
    t.engine.load_scene_now(0);
    t.frames(1);  // the library starts at the end of the first frame
    Utility::StartRecordingLoadingScreen(1);
    Utility::CleanupLoadingScreen();
    Utility::CleanupLoadingScreen();  // the board and the HUD both close the same recording
    auto records = GamePerformance::Instance()->tuner.records();
    std::vector<nlohmann::ordered_json> calls;
    for (auto& r : records)
        if (r.contains("call")) calls.push_back(r);
    // The indexes below count back from the end in unsigned sizes, which would wrap with too few
    // calls. Fifth from last is the start; the last two come from stopping what is already closed.
    ASSERT_GE(calls.size(), 6u);
    const auto& event = calls[calls.size() - 5];
    EXPECT_EQ(event["call"], "start_loading_event");
    EXPECT_EQ(event["annotation"]["scene"], 2);
    EXPECT_EQ(calls[calls.size() - 2]["error"], "InvalidHandle");
    EXPECT_EQ(calls[calls.size() - 1]["error"], "InvalidHandle");
}

// While the bar fills, the splash has the creatures the main scene will show first drawn
// ahead: each family and level of the saved board and of the current level's enemies once,
// one a frame.
TEST_F(Startup, TheSplashPreparesTheSavedBoardAndTheLevelsEnemiesOneAFrame) {
    auto owned = std::make_unique<PreparingRenderer>();
    PreparingRenderer& renderer = *owned;
    t.engine.set_renderer(std::move(owned));
    t.engine.load_scene_now(0);
    GameManager* profile = GameManager::instance.get();
    ASSERT_NE(profile, nullptr);
    const int level_index = 4;
    // The profile is filled after the load but before the first frame, so the splash has to read
    // it while the frames run.
    profile->SetLevel(level_index);
    profile->set_save_monster(0, 6);
    profile->set_save_monster(1, 6);  // the same level twice: prepared once
    profile->set_save_warrior(2, 3);
    profile->set_save_monster(3, 999);  // not a level: left out, as the board leaves it out
    profile->set_save_monster(12, 0);   // the new player's first monster
    std::set<std::tuple<CharacterType, int>> enemies;
    for (const EnemyPlacement& e : GameContent::get().levels[level_index].enemies) enemies.emplace(e.family, e.level);
    ASSERT_FALSE(enemies.empty());
    seconds(2.0);
    // The 2 are monster level 6 and warrior level 3. The sum holds only while level index 4 has
    // neither among its enemies, as a shared family and level would be prepared once.
    EXPECT_EQ(renderer.asked(), static_cast<int>(2 + enemies.size()));
    for (int asked : renderer.asked_per_frame) EXPECT_LE(asked, 1);
}
