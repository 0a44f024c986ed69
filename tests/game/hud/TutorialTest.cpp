/*
 * Runs the tutorial of levels 1 and 2 and the challenge pointer of level 6 through presses and
 * drags. At level start the step is picked from the level, the stored flags, the coins and the
 * board; it then decides which controls show, which button pulses, whether the hand points and
 * whether the board runs. Buying a warrior leads to the move step, and the first move or merge
 * leads to the fight button. A step that cannot be carried out gives way to no step, with the buy
 * buttons left to the player.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Utility.h"
#include "tests/game/hud/HudGame.h"

namespace {

using Step = Tutorials::Step;
using Prefs = std::vector<std::pair<std::string, int>>;

struct TutorialGame : HudGame {
    const Tutorials& tutorials() { return hud().tutorials(); }
    // Hides HudGame::step(), which advances a frame: on this fixture step() reads the tutorial's
    // step, and time moves through frames() or seconds().
    Step step() { return tutorials().step(); }
    bool pulsing(const std::string& id) { return t.engine.tweens().is_tweening(id); }
    bool hand_shown() { return tutorials().hand().shown(); }
    // Coin faces and advertisement faces count alike, so false means that neither way of buying is
    // on offer.
    bool any_buy_face_shown() {
        return shown(hud().btn_warrior_) || shown(hud().btn_monster_) || shown(hud().btn_warrior_ads) ||
               shown(hud().btn_monster_ads);
    }
    // Where the camera shows a cell, in canvas pixels.
    glm::vec2 screen_of_slot(int slot) {
        return glm::vec2(board().cam->world_to_screen(board().list_cadres[static_cast<std::size_t>(slot)]->transform().position()));
    }
    // Compared directly with screen_of_slot(), so both must stay in the same canvas space.
    glm::vec2 hand_at() { return hud().handObj->get_component<engine::RectTransform>()->anchored_position; }
    float hand_alpha() { return hud().handObj->get_component<engine::Image>()->color.a; }
};

const std::vector<HudGame::Creature> kStartingBoard = {{12, 'm', 1}};

// level_index counts from zero, so 0 is level 1; prefs holds the flags the level starts with.
struct StepCase {
    const char* name;
    int level_index;
    Prefs prefs;
    std::vector<HudGame::Creature> board;
    Step expected;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class TutorialStepAtLevelStart : public ::testing::TestWithParam<StepCase> {};

}  // namespace

// A row fixes the level, the flags and the board. What should be on screen is then worked out from
// the expected step alone, so a new step also needs its place in the conditions below.
TEST_P(TutorialStepAtLevelStart, IsChosenFromTheLevelAndTheFlagsAndShowsOnlyItsControls) {
    const StepCase& c = GetParam();
    TutorialGame game;
    // Ten coins are enough for either tutorial purchase, so a buy step is not dropped for lack of
    // money.
    game.play(10, c.level_index, c.board, c.prefs);
    UiManager& hud = game.hud();
    EXPECT_EQ(game.step(), c.expected) << Tutorials::name_of(game.step());

    const bool buying = c.expected == Step::BuyWarrior || c.expected == Step::BuyMonster;
    const bool hand = c.expected == Step::Move || c.expected == Step::Merge;
    // The container dims the screen for the buy steps and the challenge pointer. It stays hidden
    // for the hand steps, where the player has to drag on the board.
    EXPECT_EQ(HudGame::shown(hud.tutorialContainerObj), buying || c.expected == Step::ChallengeMode);
    EXPECT_EQ(HudGame::shown(hud.addWarriorTutorialBtn), c.expected == Step::BuyWarrior);
    EXPECT_EQ(HudGame::shown(hud.addMonsterTutorialBtn), c.expected == Step::BuyMonster);
    EXPECT_EQ(HudGame::shown(hud.challengeBtnTutorialObj), c.expected == Step::ChallengeMode);
    EXPECT_EQ(game.hand_shown(), hand);
    // The challenge pointer dims the controls of a level past the tutorial, as they stand.
    const bool controls = c.expected == Step::None || c.expected == Step::ChallengeMode;
    EXPECT_EQ(HudGame::shown(hud.fightBtn), c.expected == Step::Fight || controls);
    EXPECT_EQ(game.pulsing(UiManager::EffectFightButtonTweenId), c.expected == Step::Fight);
    // The board stands still for as long as the dimmed screen waits for a press.
    EXPECT_EQ(game.board().game_run, !buying && c.expected != Step::ChallengeMode);
    // Only with no step are the buy buttons the player's (the tutorial is not done at level 2).
    EXPECT_EQ(game.any_buy_face_shown(), controls);
}

// The rows follow the flags in the order a player earns them: a lost try, the buy and the move at
// level 1, then the buy and the merge at level 2. The names become test name suffixes, so they
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, TutorialStepAtLevelStart,
    ::testing::Values(
        StepCase{"level1_fresh_profile_fights", 0, {}, kStartingBoard, Step::Fight},
        StepCase{"level1_after_a_loss_buys_a_warrior", 0, {{"key_played_level_1_times_count", 1}}, kStartingBoard,
                 Step::BuyWarrior},
        StepCase{"level1_after_the_first_buy_moves",
                 0,
                 {{"key_played_level_1_times_count", 1}, {"key_has_bought_warrior", 1}},
                 {{0, 'w', 1}, {12, 'm', 1}},
                 Step::Move},
        StepCase{"level1_after_the_first_move_fights",
                 0,
                 {{"key_played_level_1_times_count", 2}, {"key_has_bought_warrior", 1}, {"key_has_moved", 1}},
                 {{0, 'w', 1}, {2, 'm', 1}},
                 Step::Fight},
        StepCase{"level2_after_a_first_try_win_buys_a_monster", 1, {{"key_played_level_1_times_count", 1}},
                 kStartingBoard, Step::BuyMonster},
        StepCase{"level2_monster_bought_earlier_merges_at_once",
                 1,
                 {{"key_played_level_1_times_count", 1}, {"key_has_bought_monster", 1}},
                 {{0, 'm', 1}, {12, 'm', 1}},
                 Step::Merge},
        StepCase{"level2_after_the_first_merge_has_no_step",
                 1,
                 {{"key_played_level_1_times_count", 1}, {"key_has_bought_monster", 1}, {"key_has_merged", 1}},
                 {{12, 'm', 2}},
                 Step::None},
        StepCase{"level6_points_at_the_challenge", 5, {}, kStartingBoard, Step::ChallengeMode}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(Tutorial, TheMonsterStepHasNoStepOnceDoneAndLaterLevelsHaveNone) {
    TutorialGame game;
    // The challenge step shows once: its flag is stored as it shows.
    game.play(10, 5, kStartingBoard);
    EXPECT_EQ(game.step(), Step::ChallengeMode);
    EXPECT_TRUE(PrefManager::GetBool(PrefManager::KEY_HAS_CHALLENGE_MODE_TUTORIAL_DONE));
    // The second start finds the flag stored by the first, so the pointer does not come back.
    game.start(1);
    game.frames(2);
    EXPECT_EQ(game.step(), Step::None);
    EXPECT_TRUE(game.board().game_run);
    // Levels past the first two and not the first challenge: nothing, and the refresh's faces stay.
    game.play(10, 2, kStartingBoard);
    EXPECT_EQ(game.step(), Step::None);
    EXPECT_TRUE(HudGame::shown(game.hud().btn_warrior_));
}

TEST(Tutorial, TheTutorialBuyButtonBuysStopsItsPulseAndTheHandThenShowsTheMove) {
    TutorialGame game;
    // One earlier try at level 1 with no warrior bought is what selects the warrior step.
    game.play(10, 0, kStartingBoard, {{"key_played_level_1_times_count", 1}});
    UiManager& hud = game.hud();
    EXPECT_TRUE(game.pulsing(UiManager::EffectAddWarriorTutorialButtonTweenId));
    EXPECT_EQ(hud.addWarriorTutorialPriceTxt->text, "<sprite=\"ic_coin\" index=0>4");
    // The dimmed screen takes the presses meant for the controls beneath it, the cards button's too.
    game.tap("btn_card");
    EXPECT_FALSE(HudGame::shown(hud.card_panel));
    game.seconds(0.3);  // mid-pulse
    game.tap("addWarriorTutorialBtn");
    EXPECT_FALSE(game.pulsing(UiManager::EffectAddWarriorTutorialButtonTweenId));
    // The press landed mid-pulse, so a scale of exactly 1 shows that stopping the tween also put
    // the size back.
    EXPECT_EQ(hud.addWarriorTutorialBtn->transform().local_scale(), glm::vec3(1.0f));
    EXPECT_TRUE(game.profile().HasBoughtWarrior());
    // 10 - 4 = 6, with the price the button showed.
    EXPECT_EQ(game.profile().getcoin(), 6);
    EXPECT_EQ(game.creatures('w'), 1);
    EXPECT_FALSE(HudGame::shown(hud.tutorialContainerObj));
    EXPECT_FALSE(game.any_buy_face_shown());
    EXPECT_TRUE(game.board().game_run);
    EXPECT_FALSE(game.hand_shown());  // the creature lands first

    // Frames are counted from the press: 0.6 s at 60 frames a second is 36, give or take two.
    const std::uint64_t pressed = game.frame();
    const std::uint64_t moved = game.frame_when([&] { return game.step() == Step::Move; }, 2.0);
    EXPECT_NEAR(static_cast<double>(moved - pressed), 36.0, 2.0);  // 0.6 s after the press
    ASSERT_TRUE(game.hand_shown());
    // From the starting monster in slot 12 to the cell ten places before it, where the camera shows them.
    EXPECT_EQ(game.tutorials().hand().aim()->from, 12);
    EXPECT_EQ(game.tutorials().hand().aim()->to, 2);
    EXPECT_FALSE(HudGame::shown(hud.fightBtn));
    // The 20 pixels of slack allow for a hand that has already begun to move when it is read.
    EXPECT_LT(glm::distance(game.hand_at(), game.screen_of_slot(12)), 20.0f);
    // One second on, the hand has reached its target and starts to fade; half a second later it is
    // almost clear.
    game.seconds(1.0);
    EXPECT_LT(glm::distance(game.hand_at(), game.screen_of_slot(2)), 20.0f);
    EXPECT_GT(game.hand_alpha(), 0.9f);  // its fade just begun
    game.seconds(0.5);
    EXPECT_LT(game.hand_alpha(), 0.1f);  // faded out before the next round
}

TEST(Tutorial, ATutorialBuyPressOnAFullBoardBuysNothingAndStillMovesOn) {
    TutorialGame game;
    game.play(10, 0, HudGame::full_board(), {{"key_played_level_1_times_count", 1}});
    // A full board does not keep the buy step from being chosen; the purchase is refused at the
    // press.
    ASSERT_EQ(game.step(), Step::BuyWarrior);
    game.tap("addWarriorTutorialBtn");
    EXPECT_EQ(game.profile().getcoin(), 10);
    EXPECT_EQ(game.creatures('w'), 0);
    EXPECT_FALSE(game.profile().HasBoughtWarrior());
    EXPECT_FALSE(HudGame::shown(game.hud().tutorialContainerObj));
    // The move step follows after the same 0.6 s whether or not a creature was bought, and 0.7 s
    // outlasts that.
    game.seconds(0.7);
    EXPECT_EQ(game.step(), Step::Move);
    EXPECT_TRUE(game.hand_shown());
}

TEST(Tutorial, TheFirstMoveEndsTheMoveStepWithTheHandGoneAndTheFightButtonPulsing) {
    TutorialGame game;
    // The first monster at list index 4: the hand goes to index 0, not below.
    game.play(10, 0, {{4, 'm', 1}, {9, 'w', 1}},
              {{"key_played_level_1_times_count", 1}, {"key_has_bought_warrior", 1}});
    ASSERT_EQ(game.step(), Step::Move);
    EXPECT_EQ(game.tutorials().hand().aim()->from, 4);
    // Ten places before index 4 would be -6, so the target is held at the first cell.
    EXPECT_EQ(game.tutorials().hand().aim()->to, 0);
    game.seconds(1.2);  // fading
    EXPECT_LT(game.hand_alpha(), 1.0f);

    game.drag(4, 0);
    EXPECT_TRUE(game.profile().HasMoved());
    EXPECT_EQ(game.step(), Step::Fight);
    EXPECT_FALSE(game.hand_shown());
    // The step ends in the middle of a fade, so the tween has to stop and the alpha return to 1;
    // otherwise the hand would be part faded the next time it shows.
    EXPECT_FALSE(game.pulsing(UiManager::EffectHandTutorialTweenId));
    EXPECT_EQ(game.hand_alpha(), 1.0f);
    EXPECT_TRUE(HudGame::shown(game.hud().fightBtn));
    EXPECT_TRUE(game.pulsing(UiManager::EffectFightButtonTweenId));
    game.tap("fightBtn");
    EXPECT_FALSE(game.pulsing(UiManager::EffectFightButtonTweenId));
    EXPECT_TRUE(game.hud().IsStartedFight());
}

TEST(Tutorial, TheMergeStepLastsThroughAMoveFollowsTheMonstersAndEndsWithTheMerge) {
    TutorialGame game;
    game.play(10, 1, {{0, 'm', 1}, {12, 'm', 1}},
              {{"key_played_level_1_times_count", 1}, {"key_has_bought_monster", 1}});
    ASSERT_EQ(game.step(), Step::Merge);
    // The hand goes from the monster with the lower list index to the one with the higher.
    EXPECT_EQ(game.tutorials().hand().aim()->from, 0);
    EXPECT_EQ(game.tutorials().hand().aim()->to, 12);

    // Moving a monster is not the merge: the hand stays and points at where the monsters are now.
    game.drag(0, 3);
    EXPECT_TRUE(game.profile().HasMoved());
    EXPECT_EQ(game.step(), Step::Merge);
    // Just over one round of the hand, which looks up its two cells again when a new round starts.
    game.seconds(2.1);
    ASSERT_TRUE(game.hand_shown());
    EXPECT_EQ(game.tutorials().hand().aim()->from, 3);
    EXPECT_EQ(game.tutorials().hand().aim()->to, 12);

    game.drag(3, 12);
    // The step may change some time after the drop, so it is waited for; if the time runs out, the
    // checks below fail.
    game.run_until([&] { return game.step() != Step::Merge; }, 10.0);
    EXPECT_TRUE(game.profile().HasMerged());
    EXPECT_EQ(game.step(), Step::Fight);
    EXPECT_FALSE(game.hand_shown());
    EXPECT_TRUE(game.pulsing(UiManager::EffectFightButtonTweenId));
}

TEST(Tutorial, AHandWhoseMonstersLeaveTheBoardGivesWayToTheBuyButtonsAndTheFightButton) {
    TutorialGame game;
    game.play(10, 1, {{0, 'm', 1}, {12, 'm', 1}},
              {{"key_played_level_1_times_count", 1}, {"key_has_bought_monster", 1}});
    ASSERT_EQ(game.step(), Step::Merge);
    EXPECT_TRUE(HudGame::shown(game.hud().handAdviceTxt->game_object().parent()));
    // The flag is set directly, with no drag or merge to tell the tutorial, so the loss comes to
    // light when the next round looks for a pair.
    game.board().list_cadres[0]->has_din = false;  // one of the pair is gone
    game.seconds(2.1);  // the next round finds no pair
    EXPECT_EQ(game.step(), Step::None);
    EXPECT_FALSE(game.hand_shown());
    EXPECT_FALSE(HudGame::shown(game.hud().handAdviceTxt->game_object().parent()));
    EXPECT_TRUE(HudGame::shown(game.hud().btn_monster_));
    EXPECT_TRUE(game.pulsing(UiManager::EffectFightButtonTweenId));
}

TEST(Tutorial, AHandStepWithNothingToPointAtLeavesTheBuyButtonsAndTheFightButton) {
    TutorialGame game;
    // Merge step with a single monster: nothing to merge with.
    game.play(10, 1, {{12, 'm', 1}}, {{"key_played_level_1_times_count", 1}, {"key_has_bought_monster", 1}});
    // The flags ask for a merge but one monster makes no pair, so the step is dropped at level
    // start, without waiting for a round of the hand.
    EXPECT_EQ(game.step(), Step::None);
    EXPECT_FALSE(game.hand_shown());
    EXPECT_TRUE(game.board().game_run);
    EXPECT_TRUE(HudGame::shown(game.hud().btn_monster_));
    EXPECT_TRUE(game.pulsing(UiManager::EffectFightButtonTweenId));
}

TEST(Tutorial, ABuyStepThePlayerCannotPayForOffersTheAdvertisementInstead) {
    TutorialGame game;
    // Two coins are less than the monster costs, so the buy step the flags ask for is dropped and
    // the board runs.
    game.play(2, 1, kStartingBoard, {{"key_played_level_1_times_count", 1}});
    EXPECT_EQ(game.step(), Step::None);
    EXPECT_FALSE(HudGame::shown(game.hud().tutorialContainerObj));
    EXPECT_TRUE(HudGame::shown(game.hud().btn_monster_ads));
    EXPECT_TRUE(HudGame::shown(game.hud().btn_warrior_ads));
    EXPECT_TRUE(game.board().game_run);
}

TEST(Tutorial, AFightStepOnAnEmptyBoardKeepsTheBuyButtons) {
    TutorialGame game;
    game.play(10, 0, {});
    EXPECT_EQ(game.step(), Step::Fight);
    // With a creature on the board the fight step hides these buttons; on an empty one the player
    // has to buy before there is anyone to send into the fight.
    EXPECT_TRUE(HudGame::shown(game.hud().btn_warrior_));
    EXPECT_TRUE(HudGame::shown(game.hud().btn_monster_));
}

TEST(Tutorial, TheChallengePointerEntersTheChallenge) {
    TutorialGame game;
    game.play(10, 5, kStartingBoard);
    ASSERT_EQ(game.step(), Step::ChallengeMode);
    game.tap("challengeBtnTutorial");
    // The mode changes with the press and the scene some frames later, hence the wait below.
    EXPECT_EQ(Utility::CurGameMode, Utility::GameMode::Challenge);
    game.run_until([&] { return game.t.engine.active_scene().name() == Utility::ChallengeSceneName; }, 5.0);
    EXPECT_EQ(game.t.engine.active_scene().name(), Utility::ChallengeSceneName);
}
