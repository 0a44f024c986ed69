/*
 * Sends single arrows at a given target and checks the flight, the arrival and what a hit deals
 * and pays. FightArrow starts the flight and sets is_active; on arrival the arrow deals its
 * damage, switches itself off and goes back to its resting place under the archer. If the run gate
 * closes first, the arrow goes out without a hit and without going back. Each test must therefore
 * keep the battle running for as long as it wants the arrow to fly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/battle/BattleFixture.h"

namespace {

struct Projectile : BattleScene {
    // A player's archer on cell 12 (the board's middle, at the origin) and the arrow it shoots next.
    Warrior* archer = nullptr;
    void SetUp() override {
        arena_with({{12, 'w', 1}});
        archer = &warrior_at(12);
    }
    // Depends on current_arrow_index, which moves on with the shots, so take the reference before
    // firing and keep it.
    engine::GameObject& next_arrow() { return *archer->arrows[archer->current_arrow_index]; }
    static Weapon& weapon(engine::GameObject& arrow) { return *arrow.get_component<Weapon>(); }
};

TEST_F(Projectile, ReachesARestingTarget4_9UnitsAwayOnTheNinthFrame) {
    const glm::vec3 rest = next_arrow().transform.position();
    // Straight ahead of the archer, so its turn does not swing the arrow off its line.
    const float ahead = std::sqrt(4.9f * 4.9f - rest.x * rest.x - rest.y * rest.y);
    // The target stands at x = 0 and y = 0, so the arrow's own offsets are taken out of the 4.9
    // first. With a rest at x = 0 and y = 0.7, ahead would be the root of 24.01 - 0.49, about
    // 4.85.
    Monster& target = enemy_monster(1, {0.0f, 0.0f, rest.z + ahead});
    frames(1);
    // Measured again after the frame, since the count of frames below holds just for this
    // distance.
    ASSERT_NEAR(glm::distance(rest, target.game_object().transform.position()), 4.9f, 1e-4f);
    engine::GameObject& arrow = next_arrow();
    archer->FightArrow(target.game_object());
    // One frame short of arrival: still flying and no damage dealt. The ninth frame must do it all
    // at once.
    frames(8);
    EXPECT_TRUE(weapon(arrow).is_active);
    EXPECT_EQ(target.health, target.max_health);
    frames(1);
    EXPECT_FALSE(weapon(arrow).is_active);
    EXPECT_EQ(target.health, target.max_health - archer->damage);
    EXPECT_FALSE(arrow.active_self());
    // The local position is compared, because the arrow hangs under the archer and its world
    // position changes as the archer turns.
    EXPECT_EQ(arrow.transform.local_position(), weapon(arrow).startLocalPos) << "back at rest under its archer";
}

TEST_F(Projectile, FollowsAMovingTargetAndNeverMisses) {
    Monster& target = enemy_monster(1, {-3.0f, 0.0f, 9.0f});
    frames(1);
    archer->FightArrow(target.game_object());
    engine::GameObject& arrow = *archer->arrows[0];
    int flying = 0;
    for (; flying < 120 && weapon(arrow).is_active; ++flying) {
        // Shifts the target by 0.1 every frame, so an arrow flying at the old position would end
        // up as much as several units off.
        target.game_object().transform.set_position(target.game_object().transform.position() + glm::vec3(0.1f, 0.0f, 0.0f));
        frames(1);
    }
    EXPECT_FALSE(weapon(arrow).is_active);
    EXPECT_LT(flying, 30);
    EXPECT_EQ(target.health, target.max_health - archer->damage);
}

TEST_F(Projectile, VanishesWhereItIsWhenTheBattleEnds) {
    Monster& target = enemy_monster(1, {0.0f, 0.0f, 9.0f});
    frames(1);
    engine::GameObject& arrow = next_arrow();
    archer->FightArrow(target.game_object());
    // Leaves the arrow in mid-flight, well away from its rest, which the distance check below
    // relies on.
    frames(4);
    board().game_run = false;
    frames(1);
    EXPECT_FALSE(weapon(arrow).is_active);
    EXPECT_FALSE(arrow.active_self());
    EXPECT_GT(glm::distance(arrow.transform.local_position(), weapon(arrow).startLocalPos), 1.0f) << "it stays where it was";
    // Opens the gate again to show that the arrow was ended and not paused: a paused one would now
    // fly on and hurt the target.
    board().game_run = true;
    frames(30);
    EXPECT_EQ(target.health, target.max_health);
}

// Who shot, in which mode, at a target still alive or killed meanwhile.
struct ArrivalCase {
    const char* name;
    bool enemy_shot;
    bool challenge;
    bool killed_meanwhile;
    // Kept apart from pays, because an arrow that reaches a fallen target deals nothing and still
    // pays.
    bool deals_damage;
    bool pays;
};

void PrintTo(const ArrivalCase& c, std::ostream* os) {
    *os << c.name << " (" << (c.enemy_shot ? "enemy" : "player") << (c.challenge ? ", challenge" : "")
        << (c.killed_meanwhile ? ", target fallen" : "") << ")";
}

class ProjectileArrival : public Projectile, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ProjectileArrival, DealsAndPaysByShooterModeAndTarget) {
    const ArrivalCase& c = GetParam();
    // Stays null in main mode, where the board's own gate decides whether the battle runs.
    ChallengeGate* gate = nullptr;
    if (c.challenge) {
        gate = &engine.active_scene().create("ChallengeGate").add_component<ChallengeGate>();
        GameManager::RegisterRunGate(Utility::GameMode::Challenge, gate);
        Utility::CurGameMode = Utility::GameMode::Challenge;
    }
    // Both enemies share one spot, which does no harm as each shot names its target. The bowman
    // also keeps the enemy side alive when the brute is killed early; otherwise the battle would
    // end and the arrow vanish.
    Warrior& bowman = enemy_warrior(1, {0.0f, 0.0f, 6.0f});
    Monster& brute = enemy_monster(1, {0.0f, 0.0f, 6.0f});
    frames(1);
    Warrior& shooter = c.enemy_shot ? bowman : *archer;
    engine::GameObject& aim = c.enemy_shot ? archer->game_object() : brute.game_object();
    engine::GameObject& arrow = *shooter.arrows[0];
    shooter.FightArrow(aim);
    if (c.killed_meanwhile) brute.decrease_health(brute.health);  // a blow from elsewhere
    // Read after the blow from elsewhere, so the comparison below sees the arrow's damage alone.
    const int before = c.enemy_shot ? archer->health : brute.health;
    for (int i = 0; i < 60 && weapon(arrow).is_active; ++i) frames(1);
    ASSERT_FALSE(weapon(arrow).is_active);
    const int after = c.enemy_shot ? archer->health : brute.health;
    EXPECT_EQ(after < before, c.deals_damage);
    EXPECT_EQ(hud->money, c.pays ? shooter.hit_coin : 0);
    EXPECT_EQ(currency_events().size(), c.pays ? 1u : 0u);
    EXPECT_EQ(coin_texts(aim), c.pays ? 1 : 0);
}

// In the second row the brute is at its final health before the arrow lands, so before equals
// after, yet one hit_coin is still paid. The enemy's shot and the shot in a challenge both wound,
// but bring no coins, event or text.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectileArrival,
                         ::testing::Values(ArrivalCase{"PlayersShot", false, false, false, true, true},
                                           ArrivalCase{"PlayersShotAtTheFallen", false, false, true, false, true},
                                           ArrivalCase{"EnemyShot", true, false, false, true, false},
                                           ArrivalCase{"PlayersShotInChallenge", false, true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
