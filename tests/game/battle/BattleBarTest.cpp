/*
 * Plays whole fights through the HUD, by tapping its buttons, and checks that the speed toggle and
 * the creature counters follow the fight. A test puts creatures on the board with `play`, taps the
 * fight button and steps the game once before it reads what the HUD shows. Fights that go to their
 * end are run until `battle_over`, then stepped once more so the HUD can react to the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/battle/BattleSpeed.h"
#include "game/battle/CreaturesLeft.h"
#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/core/PrefManager.h"
#include "tests/game/hud/HudGame.h"

namespace {

template <class T>
T& only_one(HudGame& game) {
    T* found = game.t.engine.find_object_of_type<T>(true);
    EXPECT_TRUE(found);
    return *found;
}

// Passed to `run_until` as its stop condition; the instance is tested first because the pointer
// may be empty.
bool battle_over() { return Players::Instance && Players::Instance->battle_ended; }

// At x2 the fight runs on twice the game time and nothing else does: the result's wait
// is back at normal speed.
TEST(BattleSpeed, DoublesGameTimeOnlyWhileTheFightIsOn) {
    HudGame game;
    PrefManager::SetInt(BattleSpeed::Key, 2);
    game.play(0, 2, {{12, 'm', 6}, {13, 'w', 6}});
    engine::Time& time = game.t.engine.time();
    BattleSpeed& speed = only_one<BattleSpeed>(game);
    EXPECT_FALSE(HudGame::shown(speed.button)) << "the toggle belongs to the fight";
    EXPECT_EQ(time.time_scale, 1.0f);

    game.tap("fightBtn");
    game.step();
    EXPECT_EQ(time.time_scale, 2.0f);
    EXPECT_TRUE(HudGame::shown(speed.button));
    EXPECT_EQ(speed.caption->text, "x2");
    // Both clocks are read after the speed has taken hold, so their differences cover the fight
    // alone: 10 real seconds must give 20 of game time, within 0.05.
    const double game_at_fight = time.time(), real_at_fight = time.realtime_since_startup();
    ASSERT_TRUE(game.run_until(battle_over, 60.0));
    EXPECT_NEAR(time.time() - game_at_fight, 2.0 * (time.realtime_since_startup() - real_at_fight), 0.05);
    game.step();
    EXPECT_EQ(time.time_scale, 1.0f) << "the result screens keep their timings";
    EXPECT_FALSE(HudGame::shown(speed.button));
}

TEST(BattleSpeed, TheToggleSwitchesMidFightAndIsRemembered) {
    HudGame game;
    // No speed is stored in this test, so the fight opens at x1 and the tap has a change to make.
    game.play(0, 2, {{12, 'm', 6}});
    BattleSpeed& speed = only_one<BattleSpeed>(game);
    game.tap("fightBtn");
    game.step();
    EXPECT_EQ(speed.caption->text, "x1");
    EXPECT_EQ(game.t.engine.time().time_scale, 1.0f);
    game.tap("battleSpeedBtn");
    game.step();
    EXPECT_EQ(PrefManager::GetInt(BattleSpeed::Key), 2);
    EXPECT_EQ(speed.caption->text, "x2");
    EXPECT_EQ(game.t.engine.time().time_scale, 2.0f);
    EXPECT_EQ(BattleSpeed::Stored(), 2);
    PrefManager::SetInt(BattleSpeed::Key, 7);  // anything but 2 reads as x1
    EXPECT_EQ(BattleSpeed::Stored(), 1);
}

// Leaving the scene mid-fight (a reload) does not carry the speed into the next one.
TEST(BattleSpeed, ASceneLeftMidFightLeavesNormalTime) {
    HudGame game;
    PrefManager::SetInt(BattleSpeed::Key, 2);
    game.play(0, 2, {{12, 'm', 6}});
    game.tap("fightBtn");
    game.step();
    // Proves the fight really ran at double speed; otherwise the last check would pass without
    // anything having been reset.
    ASSERT_EQ(game.t.engine.time().time_scale, 2.0f);
    game.start(1);
    game.frames(2);
    EXPECT_EQ(game.t.engine.time().time_scale, 1.0f);
}

// Counts roster entries and never looks at health. A template because `Players` and `Enemies` are
// separate types with the same two list names.
int living(const auto* side) {
    return static_cast<int>(side->list_active_monsters.size() + side->list_active_warriors.size());
}

TEST(CreaturesLeft, CountsBothSidesFromTheFightButtonOn) {
    HudGame game;
    game.play(0, 2, {{12, 'm', 6}, {13, 'w', 6}, {11, 'w', 1}});
    CreaturesLeft& left = only_one<CreaturesLeft>(game);
    EXPECT_FALSE(HudGame::shown(left.panel));
    game.tap("fightBtn");
    game.step();
    EXPECT_TRUE(HudGame::shown(left.panel));
    EXPECT_EQ(left.players->text, "YOU 3");
    // The three player creatures come from the board above, but the level supplies the enemies, so
    // their number is read from the roster.
    EXPECT_EQ(left.enemies->text, std::to_string(living(Enemies::Instance.get())) + " ENEMY");
    // Follows the deaths as they come, to the end.
    ASSERT_TRUE(game.run_until(battle_over, 60.0));
    game.step();
    EXPECT_EQ(left.players->text, "YOU " + std::to_string(living(Players::Instance.get())));
    EXPECT_EQ(left.enemies->text, std::to_string(living(Enemies::Instance.get())) + " ENEMY");
    EXPECT_TRUE(left.players->text == "YOU 0" || left.enemies->text == "0 ENEMY");
}

}  // namespace
