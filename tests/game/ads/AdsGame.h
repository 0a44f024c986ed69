#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/AdmobController.h"
#include "game/ads/AdsManager.h"
#include "game/ads/HouseAdScreen.h"
#include "game/ads/ShareUiManager.h"
#include "game/core/ProcessState.h"
#include "game/core/Splash.h"
#include "game/core/Utility.h"
#include "game/scenes/GameScenes.h"
#include "game/telemetry/RemoteConfigController.h"
#include "services/analytics/AnalyticsRecorder.h"
#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/TestEngine.h"

// The real game from its splash scene, online, with every analytics event kept with the
// frame it was logged on.
struct AdsGame {
    struct Logged {
        services::AnalyticsEvent event;
        std::uint64_t frame;
    };

    services::AnalyticsRecorder recorder;
    engine::testing::ScratchFolder scratch;
    TestEngine t;
    std::vector<Logged> logged;

    AdsGame() {
        ProcessState::Reset();
        Splash::ShowOpenAds = nullptr;
        RemoteConfigController::SourceFile.reset();
        register_game_scenes(t.engine);
        online(true);
    }
    ~AdsGame() { RemoteConfigController::SourceFile.reset(); }

    // The remote configuration's server answers with these pairs (a JSON object's text).
    void serve_remote_config(const std::string& json_object) {
        const auto file = scratch.path() / "remote_config.json";
        std::ofstream(file) << json_object;
        RemoteConfigController::SourceFile = file;
    }
    // The splash scene by default; the main scene keeps widgets a test adds from being
    // swapped away when the splash loads the game.
    void start(int scene = 0) { t.engine.load_scene_now(scene); }
    void online(bool reachable) { t.engine.reachability().set_override(reachable); }

    void step() {
        t.engine.step();
        for (auto& event : recorder.take()) logged.push_back({std::move(event), frame()});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    // Steps until `done` holds, for at most `max_seconds`; false when it never did.
    bool run_until(const std::function<bool()>& done, double max_seconds = 10.0) {
        for (int i = 0; i < static_cast<int>(max_seconds * 60); ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    std::uint64_t frame() { return t.engine.time().frame_count(); }

    std::vector<Logged> events(const std::string& name) const {
        std::vector<Logged> out;
        for (const auto& l : logged)
            if (l.event.name == name) out.push_back(l);
        return out;
    }
    static std::string text(const Logged& l, std::size_t index) { return std::get<std::string>(l.event.params.at(index).value); }
    // The text at `index` of every event of this name, in the order logged.
    std::vector<std::string> texts(const std::string& name, std::size_t index) const {
        std::vector<std::string> out;
        for (const Logged& l : events(name)) out.push_back(text(l, index));
        return out;
    }

    static bool shown(const engine::Handle<engine::GameObject>& o) { return o && o->active_in_hierarchy(); }
    static bool shown(const engine::Handle<engine::Button>& b) { return b && b->game_object().active_in_hierarchy(); }
    // Which of these show, in order: one check over a panel's faces.
    static std::vector<bool> showing(std::initializer_list<engine::Handle<engine::GameObject>> objects) {
        std::vector<bool> out;
        for (const auto& o : objects) out.push_back(shown(o));
        return out;
    }

    AdsManager& ads() { return *AdsManager::Instance(); }
    AdmobController& admob() { return *AdmobController::Instance(); }
    services::AdNetworkA& sdk() { return *admob().sdk; }
    void set_sdk(const std::function<void(services::AdNetworkSettings&)>& change) {
        auto s = sdk().settings();
        change(s);
        sdk().set_settings(s);
    }
    RemoteConfigController& config() { return *RemoteConfigController::Instance; }
    // The fetch runs on the service's threads: wait for it.
    void finish_remote_config() { config().service().wait_for_tasks(); }

    bool house_ad_showing() const { return HouseAdScreen::instance && HouseAdScreen::instance->IsShowing(); }
    bool offline_panel_shown() const {
        return ShareUiManager::Instance && ShareUiManager::Instance->OfflinePanelObj()->active_self();
    }
    // Presses and releases a button through the input path.
    void tap(const std::string& button) {
        const auto at = engine::EventSystem::button_center(button);
        ASSERT_TRUE(at) << button << " is not on screen";
        t.engine.input().push({engine::InputEvent::Kind::PointerDown, *at});
        t.engine.input().push({engine::InputEvent::Kind::PointerUp, *at});
        frames(2);
    }
};
