/*
 * Checks that a single ProcessState::Reset restores static values spread over several classes. The
 * test moves the values away from their start, resets once and compares each of them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ads/AdsManager.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/core/GameRandom.h"
#include "game/core/ProcessState.h"
#include "game/core/Utility.h"

TEST(ProcessState, ResetStartsEveryRunValueAgain) {
    // A value left at its default here would pass the checks below even if the reset skipped it.
    Utility::REWARD_COIN_AMOUNT = 1;
    Utility::CurGameMode = Utility::GameMode::Challenge;
    Utility::isWin = true;
    Utility::lastScreen = "win";
    Utility::FailTimesCount = 3;
    Utility::firstPlayInSession = true;
    Utility::groupHandle = 7;
    Utility::eventHandle = 8;
    // One list is emptied and the other lengthened, so the reset has to replace the contents;
    // merely appending the defaults would fail for the second list.
    Utility::list_hard_level_monster.clear();
    Utility::list_hard_level_warrior.push_back(150);
    ChallengeModeManager::HasPrize = true;
    AdsManager::isHaveInternet = false;
    AdsManager::isInitSdk = true;
    AdsManager::pauseGame = true;
    AdsManager::isNativeLoaded = true;
    GameRandom::Seed(99);

    ProcessState::Reset();

    EXPECT_EQ(Utility::REWARD_COIN_AMOUNT, 14000);
    EXPECT_EQ(Utility::CurGameMode, Utility::GameMode::Main);
    EXPECT_FALSE(Utility::isWin);
    EXPECT_EQ(Utility::lastScreen, "app_open");
    EXPECT_EQ(Utility::FailTimesCount, 0);
    EXPECT_FALSE(Utility::firstPlayInSession);
    EXPECT_EQ(Utility::groupHandle, 0u);
    EXPECT_EQ(Utility::eventHandle, 0u);
    EXPECT_EQ(Utility::list_hard_level_monster, (std::vector<int>{14, 33, 54, 70, 81, 91}));
    EXPECT_EQ(Utility::list_hard_level_warrior, (std::vector<int>{28, 50, 61, 80, 95}));
    EXPECT_FALSE(ChallengeModeManager::HasPrize);
    EXPECT_TRUE(AdsManager::isHaveInternet);
    EXPECT_FALSE(AdsManager::isInitSdk);
    EXPECT_FALSE(AdsManager::pauseGame);
    EXPECT_FALSE(AdsManager::isNativeLoaded);
    // The expected seed comes from a default-built RunState, so this check follows a change of
    // that default.
    EXPECT_EQ(GameRandom::CurrentSeed(), GameRandom::RunState{}.seed);
}
