/*
 * Exercises the settings panel over a running main scene: its two toggles, and what closing it
 * does. A toggle stores 0 or 1 through PrefManager and swaps two child faces; the headless
 * backends count the click and the pulse a press gives. Closing hides the panel, sets the run gate
 * of the current game mode and raises false on whichever signal the panel was given.
 */
#include "game/hud/SettingUi.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "tests/game/hud/HudGame.h"

namespace {

// A challenge board's run flag, for the panel closing in challenge mode.
class ChallengeGate : public engine::Behaviour, public RunGate {
public:
    // Holds no more than the flag, so a test can read from it whether closing reached the
    // challenge gate.
    bool IsGameRunning() const override { return running; }
    void SetGameRunning(bool value) override { running = value; }
    bool running = false;
};

struct SettingsGame : HudGame {
    SettingUi* panel = nullptr;
    engine::Signal<bool> challengeDialogState;

    // The settings panel opened over the main scene, with both toggles' faces.
    void open(int sound, int vibration) {
        // The main scene comes first, then the stored values, then the panel, so that its faces
        // are set from these values when it starts.
        play(100);
        PrefManager::SetInt("sound", sound);
        PrefManager::SetInt("vibration", vibration);
        t.engine.instantiate([&] {
            engine::GameObject& o = t.scene().create("setting_panel");
            panel = &o.add_component<SettingUi>();
            panel->OnChangeShowDialogState = &UiManager::OnChangeShowDialogState;
            for (auto* toggle : {&panel->btn_snd, &panel->btn_vibra}) {
                // Here t is the toggle's object and hides the engine member t until the loop body
                // ends. Its children must be added as on, then off, because on() and off() read
                // them by index.
                engine::GameObject& t = o.add_child("toggle");
                t.add_child("on");
                t.add_child("off");
                *toggle = &t;
            }
        });
        step();
    }
    // Both faces are checked, so a toggle with two faces shown, or none, counts as neither on nor
    // off.
    static bool on(const engine::Handle<engine::GameObject>& toggle) {
        return toggle->children()[0]->active_self() && !toggle->children()[1]->active_self();
    }
    static bool off(const engine::Handle<engine::GameObject>& toggle) {
        return !toggle->children()[0]->active_self() && toggle->children()[1]->active_self();
    }
    // The casts here and in clicks() are valid only while the test engine runs on the headless
    // backends.
    int pulses() { return static_cast<engine::HeadlessHaptics&>(t.engine.haptics()).pulses; }
    int clicks() { return static_cast<engine::HeadlessAudio&>(t.engine.audio()).played_clips["button"]; }
};

}  // namespace

TEST(SettingUi, FacesFollowTheStoredValuesAtStart) {
    SettingsGame game;
    game.open(1, 0);
    EXPECT_TRUE(SettingsGame::on(game.panel->btn_snd));
    EXPECT_TRUE(SettingsGame::off(game.panel->btn_vibra));
}

TEST(SettingUi, VibrationToggleGivesItsFeedbackBeforeTheChange) {
    SettingsGame game;
    game.open(1, 0);
    const int before = game.pulses();
    game.panel->btn_vibration();  // off -> on: no pulse, it was off when pressed
    EXPECT_EQ(game.pulses(), before);
    EXPECT_EQ(PrefManager::GetInt("vibration"), 1);
    EXPECT_TRUE(SettingsGame::on(game.panel->btn_vibra));
    game.panel->btn_vibration();  // on -> off: one pulse
    EXPECT_EQ(game.pulses(), before + 1);
    EXPECT_EQ(PrefManager::GetInt("vibration"), 0);
    EXPECT_TRUE(SettingsGame::off(game.panel->btn_vibra));
}

TEST(SettingUi, SoundToggleFlipsTheStoredValueAndItsFaces) {
    SettingsGame game;
    game.open(1, 1);
    const int pulses = game.pulses();
    const int clicks = game.clicks();
    game.panel->btn_sound();
    EXPECT_EQ(PrefManager::GetInt("sound"), 0);
    EXPECT_TRUE(SettingsGame::off(game.panel->btn_snd));
    EXPECT_EQ(game.pulses(), pulses + 1);  // vibration on: felt
    EXPECT_EQ(game.clicks(), clicks + 1);  // asked before the sound went off
    game.panel->btn_sound();
    EXPECT_EQ(PrefManager::GetInt("sound"), 1);
    EXPECT_TRUE(SettingsGame::on(game.panel->btn_snd));
}

TEST(SettingUi, ClosingRestartsTheBoardOfTheCurrentModeAndLowersItsNotification) {
    SettingsGame game;
    game.open(1, 0);
    std::vector<bool> raised;
    UiManager::OnChangeShowDialogState.add_listener([&](bool showing) { raised.push_back(showing); });
    game.board().game_run = false;
    game.panel->btn_close();
    EXPECT_TRUE(game.board().game_run);
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_FALSE(game.panel->game_object().active_self());

    // In the challenge scene the same panel restarts the challenge board, not the main one.
    auto& gate = game.t.scene().create("ChallengeModeController").add_component<ChallengeGate>();
    // The gate has to be registered and the mode switched before the close, which picks the board
    // by mode.
    GameManager::RegisterRunGate(Utility::GameMode::Challenge, &gate);
    Utility::CurGameMode = Utility::GameMode::Challenge;
    std::vector<bool> challenge;
    game.challengeDialogState.add_listener([&](bool showing) { challenge.push_back(showing); });
    game.panel->OnChangeShowDialogState = &game.challengeDialogState;
    // Both boards stand still at this point, so the flags after the close show which one was
    // restarted.
    game.board().game_run = false;
    game.panel->game_object().set_active(true);
    game.panel->btn_close();
    EXPECT_TRUE(gate.running);
    EXPECT_FALSE(game.board().game_run);
    EXPECT_EQ(challenge, std::vector<bool>{false});
    EXPECT_EQ(raised.size(), 1u);
    // The mode is static and outlives the test, so it is set back for tests that follow in the
    // same process.
    Utility::CurGameMode = Utility::GameMode::Main;
}
