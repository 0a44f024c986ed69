#include <gtest/gtest.h>

#include "tests/game/battle/BattleFixture.h"

namespace {

using BattleGate = BattleScene;

// A panel over the battle (the offline notice) closes the gate while the monsters are already at blows.
TEST_F(BattleGate, StrikesWaitForTheGateAndTheWinComesOnceItReopens) {
    arena_with({{12, 'm', 1}});
    Monster& last = enemy_monster(1, {0.65f, 0.0f, 1.2f});
    frames(1);
    last.health = monster_at(12).damage;
    monster_at(12).set_destination(&last.game_object());
    frames(1);
    ASSERT_TRUE(monster_at(12).fight);
    profile().SetRunGameStatus(false);
    seconds(5.0);
    EXPECT_TRUE(last.active) << "a strike landed through the closed gate";
    EXPECT_TRUE(hud->results.empty());

    profile().SetRunGameStatus(true);
    seconds(5.0);
    EXPECT_FALSE(last.active);
    EXPECT_EQ(hud->results, std::vector<std::string>{"win"});
}

struct LastDeath {
    const char* name;
    bool enemy_dies;  // else the player's last creature
    const char* result;
};

void PrintTo(const LastDeath& c, std::ostream* out) {
    *out << c.name;
}

class BattleGateLastDeath : public BattleScene, public ::testing::WithParamInterface<LastDeath> {};

// An arrow already on its way can kill while the gate is closed: its side's check finds the gate closed.
TEST_P(BattleGateLastDeath, FallingWhileTheGateIsClosedEndsTheBattleWhenItReopens) {
    arena_with({{12, 'w', 1}});
    Monster& brute = enemy_monster(1, {0.0f, 0.0f, 8.0f});
    frames(1);
    start_fight();
    frames(2);
    profile().SetRunGameStatus(false);
    if (GetParam().enemy_dies)
        brute.decrease_health(brute.health);
    else
        warrior_at(12).decrease_health(warrior_at(12).health);
    frames(30);
    EXPECT_TRUE(hud->results.empty());

    profile().SetRunGameStatus(true);
    frames(1);
    EXPECT_EQ(hud->results, std::vector<std::string>{GetParam().result});
    EXPECT_FALSE(profile().CanRunGame()) << "the end closes the gate again";
    profile().SetRunGameStatus(true);
    EXPECT_EQ(hud->results.size(), 1u) << "an ended battle ends once";
}

INSTANTIATE_TEST_SUITE_P(BattleGate, BattleGateLastDeath,
                         ::testing::Values(LastDeath{"LastEnemy", true, "win"}, LastDeath{"LastPlayer", false, "lose"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
