/*
 * Opens and closes the HUD's panels and checks what that does to the rest of the game: whether the
 * board runs, which dialog notifications are raised and what is logged. Some tests call UiManager
 * directly, others tap the buttons through the input path. The later tests cover timed and
 * animated parts, and the challenge button, whose state is checked first as a computed value and
 * then on the loaded HUD. Scenes are opened by a level index starting at 0, while captions and
 * ChallengeCase use level numbers starting at 1.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "game/battle/Players.h"
#include "game/challenge/ChallengeModeController.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/hud/ChallengeButtonState.h"
#include "game/hud/RewardBonus.h"
#include "tests/game/hud/HudGame.h"

namespace {

struct PanelsGame : HudGame {
    std::vector<bool> raised;
    // The main scene past the tutorial, listening to the dialog-state notification.
    void open_scene(int level_index) {
        play(100, level_index);
        // The tutorial flags are set on the profile that play() has prepared, and the scene is
        // then started again so that the HUD is built with them in place.
        profile().HasBoughtMonster(true);
        profile().HasBoughtWarrior(true);
        profile().HasMoved(true);
        profile().HasMerged(true);
        profile().PlayedLevelOneTimesCount(2);
        start(1);
        frames(2);
        raised.clear();
        // Attached only after the scene has loaded, so what is raised during loading does not end
        // up in the list.
        UiManager::OnChangeShowDialogState.add_listener([this](bool showing) { raised.push_back(showing); });
    }
};

struct ChallengeCase {
    const char* name;
    // A level number; the index given to open_scene is one less.
    int level;
    int completed;  // challenges done, in table order
    bool shown;
    bool interactable;
    const char* caption;
};
// Found by GoogleTest through the argument's type, so a failing case is printed by its name and
// not as raw bytes.
void PrintTo(const ChallengeCase& c, std::ostream* os) { *os << c.name; }
class ChallengeButton : public ::testing::TestWithParam<ChallengeCase> {};

}  // namespace

TEST(HudPanels, EachOpenerStopsTheBoardAndEachCloserRestartsIt) {
    // Pointers to members let one loop drive panels that share no common type. The object is
    // looked up on the current HUD at each use.
    struct Panel {
        void (UiManager::*open)();
        void (UiManager::*close)();
        engine::Handle<engine::GameObject> UiManager::*object;
        // Whether opening and closing raise OnChangeShowDialogState; the gem shop stops the board
        // without raising it.
        bool notifies;
    };
    const Panel panels[] = {
        {&UiManager::btn_open_card_panel, &UiManager::btn_close_card_panel, &UiManager::card_panel, true},
        {&UiManager::on_click_add_gem, &UiManager::close_shop_gems, &UiManager::shop_gem, false},
        {&UiManager::btn_open_shop_card, &UiManager::btn_close_shop_card, &UiManager::shop_card, true},
    };
    PanelsGame game;
    game.open_scene(3);
    for (const Panel& p : panels) {
        UiManager& hud = game.hud();
        // Emptied for each panel, so the comparisons below see one panel's notifications: true on
        // opening, then false on closing.
        game.raised.clear();
        (hud.*p.open)();
        EXPECT_TRUE(HudGame::shown(hud.*p.object)) << (hud.*p.object)->name;
        EXPECT_FALSE(game.board().game_run);
        EXPECT_EQ(game.raised, p.notifies ? std::vector<bool>{true} : std::vector<bool>{});
        (hud.*p.close)();
        EXPECT_FALSE(HudGame::shown(hud.*p.object));
        EXPECT_TRUE(game.board().game_run);
        EXPECT_EQ(game.raised, p.notifies ? (std::vector<bool>{true, false}) : std::vector<bool>{});
    }
}

TEST(HudPanels, SettingsOpenFromTheHudAndCloseThroughTheirPanel) {
    PanelsGame game;
    game.open_scene(3);
    game.tap("btn_setting");
    EXPECT_TRUE(HudGame::shown(game.hud().setting_panel));
    EXPECT_FALSE(game.board().game_run);
    game.tap("btn_close_setting");
    EXPECT_FALSE(HudGame::shown(game.hud().setting_panel));
    EXPECT_TRUE(game.board().game_run);
    // One notification each way, though opening goes through the HUD and closing through the
    // panel's own button.
    EXPECT_EQ(game.raised, (std::vector<bool>{true, false}));
}

TEST(HudPanels, AfterTheBattleHasEndedClosingAPanelLeavesTheBoardStopped) {
    HudGame game;
    game.play(50, 99, {{12, 'm', 1}});
    game.tap("fightBtn");
    // The loop walks a copy because each removal changes the list itself. Emptying both families
    // ends the battle at once, without waiting for it to be fought out.
    for (auto m : std::vector(Players::Instance->list_active_monsters))
        if (m) Players::Instance->remove_from_active_monsters(m.get());
    for (auto w : std::vector(Players::Instance->list_active_warriors))
        if (w) Players::Instance->remove_from_active_warriors(w.get());
    ASSERT_TRUE(Players::Instance->battle_ended);
    UiManager& hud = game.hud();
    hud.btn_open_card_panel();
    hud.btn_close_card_panel();
    // Closing normally sets the board running again, as the tests above show; once battle_ended is
    // set it must not. Both ways of closing are tried, the direct call here and the settings
    // panel's button below.
    EXPECT_FALSE(game.board().game_run);
    hud.btn_open_setting();
    game.tap("btn_close_setting");
    EXPECT_FALSE(game.board().game_run);
}

TEST(HudPanels, CardPanelLogsItsLevelNumberOnOpeningAndItsIndexOnClosingAndSwitchesTabs) {
    PanelsGame game;
    game.open_scene(6);  // level 7
    UiManager& hud = game.hud();
    hud.btn_open_card_panel();
    EXPECT_TRUE(HudGame::shown(hud.scroll_monster));
    EXPECT_FALSE(HudGame::shown(hud.scroll_warrior));
    hud.btn_show_warriors();
    EXPECT_TRUE(HudGame::shown(hud.scroll_warrior));
    EXPECT_FALSE(HudGame::shown(hud.scroll_monster));
    EXPECT_TRUE(HudGame::shown(hud.line_warrior));
    EXPECT_FALSE(HudGame::shown(hud.line_monster));
    hud.btn_close_card_panel();
    game.step();
    // The two events count differently: for index 6, opening logs the number, level_7, and closing
    // logs the index, level_6.
    EXPECT_EQ(game.texts("qor_select_content", 0), (std::vector<std::string>{"level_7"}));
    EXPECT_EQ(game.texts("qor_select_content", 3), (std::vector<std::string>{"my_card"}));
    EXPECT_EQ(game.texts("qor_screen_view", 0), (std::vector<std::string>{"level_6"}));
    EXPECT_EQ(game.texts("qor_screen_view", 1), (std::vector<std::string>{"my_card"}));
}

TEST(HudPanels, UnavailableAdsNoticeShowsForOneAndAHalfSeconds) {
    PanelsGame game;
    game.open_scene(2);
    game.hud().ShowUnavailableAdsMsg();
    EXPECT_TRUE(HudGame::shown(game.hud().unavailableAdsObj));
    // 1.4 seconds falls just before the notice's end at 1.5, and the further 0.2 brings it to 1.6,
    // just after.
    game.seconds(1.4);
    EXPECT_TRUE(HudGame::shown(game.hud().unavailableAdsObj));
    game.seconds(0.2);
    EXPECT_FALSE(HudGame::shown(game.hud().unavailableAdsObj));
}

TEST(HudPanels, AnOpenChallengeButtonLoadsTheChallengeScene) {
    PanelsGame game;
    game.open_scene(5);  // level 6: open
    ASSERT_TRUE(game.hud().challengeBtn->interactable);
    game.tap("challengeBtn");
    EXPECT_EQ(Utility::CurGameMode, Utility::GameMode::Challenge);
    // The mode changes with the tap, but the scene is given a few frames to load before its name
    // is checked.
    game.frames(3);
    EXPECT_EQ(game.t.scene().name(), Utility::ChallengeSceneName);
    // The mode is static and outlives this game, so it is put back for the tests that follow in
    // the same process.
    Utility::CurGameMode = Utility::GameMode::Main;
}

TEST(HudPanels, RewardBonusDriftsFifteenToTheRightAndBackFromWhereItRests) {
    PanelsGame game;
    game.open_scene(2);
    auto* bonus = game.t.scene().find_object_of_type<RewardBonus>();
    ASSERT_NE(bonus, nullptr);
    auto* rect = bonus->get_component<engine::RectTransform>();
    // The later positions are measured from here, so the test does not depend on where the layout
    // places the object.
    const float home = rect->anchored_position.x;
    game.seconds(5.0);
    EXPECT_NEAR(rect->anchored_position.x, home + 15.0f, 0.5f);
    game.seconds(5.0);
    EXPECT_NEAR(rect->anchored_position.x, home, 0.5f);
    // A quarter of the ten-second round trip, halfway out: 7.5 of 15. Stopping here puts the
    // object clearly away from home, so a restart from the wrong place would show.
    game.seconds(2.5);
    ASSERT_NEAR(rect->anchored_position.x, home + 7.5f, 0.5f);
    bonus->game_object().set_active(false);
    bonus->game_object().set_active(true);  // shown again: it starts from home, not from where it was
    EXPECT_NEAR(rect->anchored_position.x, home, 0.5f);
    // Five seconds after being shown again it is at home + 15; had it kept its old position as the
    // new home, it would be near home + 22.5.
    game.seconds(5.0);
    EXPECT_NEAR(rect->anchored_position.x, home + 15.0f, 0.5f);
}

TEST_P(ChallengeButton, StateFollowsTheLevelAndTheChallengesDone) {
    const ChallengeCase& c = GetParam();
    PanelsGame game;
    // Sets up a profile on which challenges can be marked as done. open_scene calls play() again
    // below, which rewrites coins, level and board but leaves those marks alone.
    game.play(0, 0);
    // Marks the first entries of the table, so a count of 1 means that only the challenge of level
    // 6 is done.
    for (int i = 0; i < c.completed; ++i) ChallengeModeManager::CompleteChallengeAt(ChallengeModeController::ChallengeModeLevels[i]);
    const ChallengeButtonState state = ChallengeButtonState::At(c.level);
    EXPECT_EQ(state.shown, c.shown);
    EXPECT_EQ(state.interactable, c.interactable);
    EXPECT_EQ(state.lockCaption, c.caption);

    // The same on the HUD itself, past the tutorial.
    game.open_scene(c.level - 1);
    // Taken only now, because loading the scene builds a new HUD.
    UiManager& hud = game.hud();
    EXPECT_EQ(HudGame::shown(hud.challengeBtn), c.shown);
    // A hidden button has no look to check, so the case with everything done ends here.
    if (!c.shown) return;
    EXPECT_EQ(hud.challengeBtn->interactable, c.interactable);
    EXPECT_EQ(hud.challengeBtnImage->icon, c.interactable ? hud.activeChallengeSprite : hud.inActiveChallengeSprite);
    // The condition text is visible exactly when the button is locked; it is wrapped in a handle
    // because that is what shown() is given elsewhere.
    EXPECT_EQ(HudGame::shown(engine::Handle<engine::GameObject>(&hud.conditionUnlockChallengeBtnTxt->game_object())),
              !c.interactable);
    EXPECT_EQ(hud.conditionUnlockChallengeBtnTxt->text, c.caption);
}

// The cases sit around the unlocking levels: 5 is locked and 6 is open; with challenge 6 done,
// level 7 waits for 13 and 13 is open. With all six done the button goes away and has no caption.
INSTANTIATE_TEST_SUITE_P(
    Levels, ChallengeButton,
    ::testing::Values(ChallengeCase{"level_1", 1, 0, true, false, "UNLOCK AT LV6"},
                      ChallengeCase{"level_5", 5, 0, true, false, "UNLOCK AT LV6"},
                      ChallengeCase{"level_6_open", 6, 0, true, true, ""},
                      // Winning level 6 marks challenge 6 done.
                      ChallengeCase{"level_7", 7, 1, true, false, "UNLOCK AT LV13"},
                      ChallengeCase{"level_13_with_6_done", 13, 1, true, true, ""},
                      ChallengeCase{"all_six_done", 60, 6, false, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });
