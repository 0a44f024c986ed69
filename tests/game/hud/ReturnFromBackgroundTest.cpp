/*
 * Loads the level scene, then pauses and resumes the application to check that the resume clears
 * AdsManager::pauseGame while the stored level and the scene stay as they were.
 */
#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "game/core/ProcessState.h"
#include "game/core/Utility.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TestEngine.h"

TEST(ReturnFromBackground, ClearsTheAdsPauseFlagAndNothingElse) {
    ProcessState::Reset();
    TestEngine t;
    register_game_scenes(t.engine);
    t.engine.load_scene_now(1);
    t.frames(1);
    // An absent key reads as -1 here and below, so the comparison also holds when no level is
    // stored.
    const int level = t.engine.settings().get_int("level_general").value_or(-1);
    AdsManager::pauseGame = true;
    t.engine.set_application_paused(true);
    EXPECT_TRUE(AdsManager::pauseGame);  // going to the background changes nothing
    t.engine.set_application_paused(false);
    EXPECT_FALSE(AdsManager::pauseGame);
    EXPECT_EQ(t.engine.settings().get_int("level_general").value_or(-1), level);
    EXPECT_EQ(t.scene().name(), "levels");
}
