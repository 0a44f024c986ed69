/*
 * Exercises the saved profile through GameManager, PrefManager and ChallengeModeManager:
 * first-start values, balances, levels, challenge marks, tutorial progress and the run gate. The
 * fixture creates a GameManager in its own engine, which writes the defaults that the tests start
 * from. Several tests write through one class and read through another, so the key names are
 * checked as well as the values.
 */
#include <gtest/gtest.h>

#include "game/challenge/ChallengeModeManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefManager.h"
#include "tests/support/TestEngine.h"

namespace {
// The engine has to be declared before gm, because members are initialized in order and gm is
// created in the engine's scene.
struct Profile : ::testing::Test {
    TestEngine t;
    GameManager& gm = t.scene().create("GameManager").add_component<GameManager>();
};
}  // namespace

TEST_F(Profile, FreshInstallWritesTheFirstStartDefaults) {
    EXPECT_EQ(gm.getcoin(), 10);
    // No gem key is written at first start; the getter reads the missing key as 0.
    EXPECT_FALSE(PrefManager::HasKey("gem"));
    EXPECT_EQ(gm.get_gem(), 0);
    EXPECT_EQ(gm.GetLevel(), 0);
    EXPECT_EQ(gm.get_actual_coin_monster(), 4);
    EXPECT_EQ(gm.get_actual_coin_warrior(), 4);
    EXPECT_EQ(gm.get_count_active_monster(), 1);
    EXPECT_EQ(gm.get_count_active_warrior(), 1);
    EXPECT_EQ(gm.get_sound(), 1);
    EXPECT_EQ(gm.get_vibration(), 0);
    for (int slot = 0; slot < 15; ++slot) {
        EXPECT_TRUE(PrefManager::HasKey("warrior_type" + std::to_string(slot)));
        EXPECT_EQ(gm.get_save_warrior(slot), 0);
        // Slots run from 0 to 14 and only monster slot 12 starts filled, so key number 15 must not
        // exist.
        EXPECT_EQ(gm.get_save_monster(slot), slot == 12 ? 1 : 0) << slot;
    }
    EXPECT_FALSE(PrefManager::HasKey("monster_type15"));
}

TEST_F(Profile, LaterCreationChangesNothingAndTheDuplicateRemovesItself) {
    gm.setcoin(500);
    auto& second = t.scene().create("GameManager2").add_component<GameManager>();
    // The duplicate is gone after this frame, so the reference to it must not be used from here
    // on.
    t.frames(1);
    EXPECT_EQ(gm.getcoin(), 500);
    EXPECT_EQ(GameManager::instance.get(), &gm);
    EXPECT_TRUE(gm.game_object().scene() == &t.engine.persistent_scene());
    (void)second;
    EXPECT_EQ(t.scene().find("GameManager2"), nullptr);
}

TEST_F(Profile, LoweringABalanceCountsItAsSpent) {
    gm.setcoin(100);
    gm.setcoin(30);
    // Going from 100 to 30 counts 70 as spent; the earlier rise from 10 to 100 counts nothing.
    EXPECT_EQ(PrefManager::GetInt("spend_coins"), 70);
    gm.setcoin(100);
    gm.setcoin(100);
    // Neither a rise nor writing the same balance again touches the counter.
    EXPECT_EQ(PrefManager::GetInt("spend_coins"), 70);
    gm.set_gem(50);
    gm.set_gem(20);
    EXPECT_EQ(PrefManager::GetInt("spend_ruby"), 30);
    gm.setcoin(-5);  // no clamp: callers check affordability
    EXPECT_EQ(gm.getcoin(), -5);
}

TEST_F(Profile, SetLevelClampsAndMarksPassedChallenges) {
    struct Case {
        int requested, stored;
        std::vector<int> done;
    };
    // Levels are held between 0 and 149. A challenge level counts as passed once it is reached: 6
    // marks 6, 5 marks nothing, and 19 marks 6 and 13 but not 20.
    const Case cases[] = {
        {200, 149, {6, 13, 20, 30, 44, 55}},
        {-3, 0, {}},
        {5, 5, {}},
        {6, 6, {6}},
        {19, 19, {6, 13}},
        {60, 60, {6, 13, 20, 30, 44, 55}},
    };
    for (const Case& c : cases) {
        // The marks left by the first case would otherwise make the later, lower levels look
        // completed too.
        PrefManager::Clear();
        gm.SetLevel(c.requested);
        EXPECT_EQ(gm.GetLevel(), c.stored) << c.requested;
        for (int level : {6, 13, 20, 30, 44, 55}) {
            const bool expected = std::find(c.done.begin(), c.done.end(), level) != c.done.end();
            EXPECT_EQ(ChallengeModeManager::IsCompletedChallengeAt(level), expected) << c.requested << " " << level;
        }
    }
}

TEST_F(Profile, ChallengeOrderAndCompletion) {
    EXPECT_EQ(ChallengeModeManager::GetMinLevelWithoutCompletedChallenge(), 6);
    ChallengeModeManager::CompleteChallengeAt(6);
    ChallengeModeManager::CompleteChallengeAt(20);
    // With 6 and 20 done, the lowest one open is 13, so completing out of order leaves no gap
    // unnoticed.
    EXPECT_EQ(ChallengeModeManager::GetMinLevelWithoutCompletedChallenge(), 13);
    EXPECT_TRUE(PrefManager::GetBool("key_has_completed_challenge_level_6"));
    for (int level : {13, 30, 44, 55}) ChallengeModeManager::CompleteChallengeAt(level);
    // -1 stands for no challenge left.
    EXPECT_EQ(ChallengeModeManager::GetMinLevelWithoutCompletedChallenge(), -1);
}

TEST_F(Profile, BoolIsTrueOnlyForOne) {
    PrefManager::SetInt("key_has_moved", 2);
    EXPECT_FALSE(gm.HasMoved());
    PrefManager::SetInt("key_has_moved", 1);
    EXPECT_TRUE(gm.HasMoved());
    EXPECT_TRUE(PrefManager::GetBool("absent", true));
    PrefManager::SetString("key_has_merged", "1");  // another type reads as not 1
    EXPECT_FALSE(gm.HasMerged());
}

TEST_F(Profile, FirstMergedMeansExactlyOneNewLevel) {
    struct Case {
        int monsters, warriors;
        bool expected;
    };
    // The two counts start at 1 and 1. Exactly one step above that is a first merge: {2, 1} is one
    // step, while {2, 2} and {3, 1} are two.
    for (const Case& c : {Case{1, 1, false}, Case{2, 1, true}, Case{1, 2, true}, Case{2, 2, false}, Case{3, 1, false}}) {
        gm.set_count_active_monster(c.monsters);
        gm.set_count_active_warrior(c.warriors);
        EXPECT_EQ(gm.IsFirstMerged(), c.expected) << c.monsters << "," << c.warriors;
    }
}

TEST_F(Profile, TutorialIsDonePastLevelIndexOneOrWithEveryStepAndTwoPlays) {
    gm.SetLevel(2);
    // Level index 2 is enough by itself: no tutorial step has been recorded yet.
    EXPECT_TRUE(gm.HasDoneTutorial());
    gm.SetLevel(1);
    EXPECT_FALSE(gm.HasDoneTutorial());
    gm.HasBoughtMonster(true);
    gm.HasBoughtWarrior(true);
    gm.HasMoved(true);
    gm.HasMerged(true);
    gm.PlayedLevelOneTimesCount(1);
    // All four steps are recorded, but one play of the level is still too few.
    EXPECT_FALSE(gm.HasDoneTutorial());
    gm.PlayedLevelOneTimesCount(2);
    EXPECT_TRUE(gm.HasDoneTutorial());
}

TEST_F(Profile, RunGateFollowsTheControllerOfTheCurrentMode) {
    // As a Behaviour it dies with its game object, and as a RunGate it is what GameManager asks
    // for the running state.
    struct Controller : engine::Behaviour, RunGate {
        bool running = false;
        bool IsGameRunning() const override { return running; }
        void SetGameRunning(bool r) override { running = r; }
    };
    EXPECT_FALSE(gm.CanRunGame());
    gm.SetRunGameStatus(true);  // no controller: nothing to set, no crash
    auto& main = t.scene().create("main").add_component<Controller>();
    GameManager::RegisterRunGate(Utility::GameMode::Main, &main);
    gm.SetRunGameStatus(true);
    EXPECT_TRUE(gm.CanRunGame());
    Utility::CurGameMode = Utility::GameMode::Challenge;
    // Only Main has a registered gate, so Challenge reads as not running although the main
    // controller still says true.
    EXPECT_FALSE(gm.CanRunGame());
    // Back to Main, so that the last check fails or passes on the destroyed controller and not on
    // the mode.
    Utility::CurGameMode = Utility::GameMode::Main;
    main.game_object().destroy();
    t.frames(1);
    // The registration outlives the controller, so a gate whose object is gone has to read as not
    // running.
    EXPECT_FALSE(gm.CanRunGame());
}
