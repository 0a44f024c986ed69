/*
 * Exercises the archers in a running battle: whom they shoot at, how their arrows are reused, when
 * the hit animation looses one, how they turn, and what their death changes. The tests fill the
 * board, add enemies at chosen places and step a frame before acting, then either call the archer
 * directly or let time pass. Target choice depends on the enemies' rosters, and successive shots
 * share the arrow pool and its index, so the order of shots within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/PrefManager.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using WarriorShots = BattleScene;

// Comparing addresses tells which creature an arrow is after; the object must carry a Weapon, as
// the component is used unchecked.
const engine::GameObject* aim_of(const engine::GameObject& arrow) { return arrow.get_component<Weapon>()->enemy.get(); }

// Heading in degrees from -180 to 180, with 0 along +z and 90 along +x: a forward of (1, 0, 1)
// gives 45.
float yaw_of(const engine::GameObject& o) {
    const glm::vec3 f = o.transform.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

TEST_F(WarriorShots, ShotsGoForMonstersThenWarriorsThenTheArchersCelebrate) {
    arena_with({{12, 'w', 1}, {13, 'w', 1}});
    Warrior& archer = warrior_at(12);
    Monster& brute = enemy_monster(1, {0.0f, 0.0f, 8.0f});
    Warrior& bowman = enemy_warrior(1, {1.3f, 0.0f, 8.0f});
    frames(1);

    archer.fight_arrow();
    EXPECT_EQ(aim_of(*archer.arrows[0]), &brute.game_object());
    EXPECT_EQ(archer.target.get(), &brute.game_object());
    // Taking all its health kills the monster, so the next shot has to pass over the target the
    // archer already had.
    brute.decrease_health(brute.health);
    archer.fight_arrow();
    EXPECT_EQ(aim_of(*archer.arrows[1]), &bowman.game_object()) << "only warriors are left";

    enemies().list_active_warriors.clear();  // nobody left, and no defeat check has run
    archer.fight_arrow();
    EXPECT_FALSE(archer.arrows[2]->active_self()) << "nothing to shoot at";
    EXPECT_EQ(archer.curAnimName, "win");
    // This archer never shot: finding no target makes the others on its side celebrate too.
    EXPECT_EQ(warrior_at(13).curAnimName, "win");
}

TEST_F(WarriorShots, ThePoolWrapsAndTheFourthShotReusesTheFirstArrow) {
    arena_with({{12, 'w', 1}});
    Warrior& archer = warrior_at(12);
    Monster& far = enemy_monster(1, {0.0f, 0.0f, 12.0f});
    frames(1);
    ASSERT_EQ(archer.arrows.size(), 3u);
    std::vector<int> used;
    for (int shot = 0; shot < 4; ++shot) {
        // Read before the shot, because shooting moves the index on: the fourth shot uses 0 and
        // leaves 1.
        used.push_back(archer.current_arrow_index);
        archer.fight_arrow();
        frames(1);
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(archer.current_arrow_index, 1);
    EXPECT_TRUE(archer.arrows[0]->get_component<Weapon>()->is_active) << "refired while still in flight";
    EXPECT_EQ(aim_of(*archer.arrows[0]), &far.game_object());
}

TEST_F(WarriorShots, TheHitPoseDrawsAndThenLoosesEachShot) {
    arena_with({{12, 'w', 1}});
    Warrior& archer = warrior_at(12);
    enemy_monster(1, {0.0f, 0.0f, 12.0f});
    frames(1);
    archer.animate_warrior("hit");
    const float shot = archer.anim->current_length();
    // With a zero length the waits below, all fractions of it, would let no time pass.
    ASSERT_GT(shot, 0.0f);
    seconds(shot * 0.5);
    EXPECT_TRUE(archer.arrow_animation->active_self()) << "the arrow is on the bow";
    EXPECT_FALSE(archer.arrows[0]->active_self());
    seconds(shot * 0.3);
    EXPECT_FALSE(archer.arrow_animation->active_self());
    EXPECT_TRUE(archer.arrows[0]->get_component<Weapon>()->is_active) << "loosed";
    // This makes 1.8 passes in all. An arrow leaves between 0.5 and 0.8 of a pass, so the second
    // is gone by now and the third is not.
    seconds(shot);
    EXPECT_EQ(archer.current_arrow_index, 2) << "the pose loops: one shot per pass";
}

TEST_F(WarriorShots, ThePlayersArcherTurnsItsHolderAndAnEnemyTurnsItself) {
    arena_with({{12, 'w', 1}});
    Warrior& archer = warrior_at(12);
    Warrior& bowman = enemy_warrior(1, {4.0f, 0.0f, 4.0f});
    frames(1);
    archer.target = &bowman.game_object();
    bowman.target = &archer.game_object();
    seconds(1.5);
    // Seen from the cell, the bowman lies equally far along +x and +z, hence 45; the way back is
    // (-4, -4), hence -135.
    EXPECT_NEAR(yaw_of(*cell(12).warriors_parent), 45.0f, 1.0f);
    // The remainder folds the difference into -180 to 180, so headings a full turn apart count as
    // equal.
    EXPECT_NEAR(std::remainder(yaw_of(bowman.game_object()) - (-135.0f), 360.0f), 0.0f, 1.0f)
        << "the short way round from facing the board";

    board().game_run = false;  // the battle is over: nobody turns any more
    archer.target = &enemy_monster(1, {-4.0f, 0.0f, 4.0f}).game_object();
    seconds(1.0);
    // The new target lies at -45, so any turn towards it would show here.
    EXPECT_NEAR(yaw_of(*cell(12).warriors_parent), 45.0f, 1.0f);
}

// A target standing still is turned to once: the holder then stays put, bit for bit, instead
// of creeping closer every frame; a target that moves aside is turned to again.
TEST_F(WarriorShots, AnArcherTurnsOnceToATargetStandingStillAndAgainWhenItMoves) {
    arena_with({{12, 'w', 1}});
    Warrior& archer = warrior_at(12);
    Warrior& bowman = enemy_warrior(1, {4.0f, 0.0f, 4.0f});
    frames(1);
    archer.target = &bowman.game_object();
    // The extra 0.1 s lets the turn finish, so the rotation saved below is final and not a stage
    // of it.
    seconds(Warrior::TurnSeconds + 0.1);
    const engine::Transform& holder = cell(12).warriors_parent->transform;
    EXPECT_NEAR(yaw_of(holder.game_object()), 45.0f, 0.2f);
    const glm::quat aimed = holder.local_rotation();
    frames(5);
    EXPECT_EQ(holder.local_rotation(), aimed) << "turned again towards a target that did not move";

    bowman.game_object().transform.set_position({-4.0f, 0.0f, 4.0f});
    seconds(Warrior::TurnSeconds + 0.1);
    EXPECT_NEAR(yaw_of(holder.game_object()), -45.0f, 0.2f);
}

TEST_F(WarriorShots, DeathLeavesThePlayersRosterAndCountsNoKill) {
    // The monster in slot 13 keeps the archer from being the side's last creature, whose death
    // would end the battle.
    arena_with({{12, 'w', 1}, {13, 'm', 1}});
    Warrior& archer = warrior_at(12);
    archer.decrease_health(archer.health / 2);
    EXPECT_FLOAT_EQ(archer.bar_field->fill_amount, static_cast<float>(archer.health) / archer.max_health);
    // Half the health is already gone, so this blow takes exactly what remains.
    archer.decrease_health(archer.health);
    EXPECT_FALSE(archer.active);
    EXPECT_TRUE(players().list_active_warriors.empty());
    EXPECT_EQ(players().list_active_monsters.size(), 1u);
    EXPECT_FALSE(archer.canvas_parrent->active_self());
    EXPECT_EQ(archer.curAnimName, "die");
    EXPECT_EQ(PrefManager::GetInt(Utility::KILL_ENEMY), 0);
    EXPECT_TRUE(profile().CanRunGame()) << "a monster is left";
}

}  // namespace
