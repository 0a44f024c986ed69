/*
 * Runs monsters through chase, fight and kill a few frames at a time, then reads back their
 * target, pose, agent, health and the coins paid. A test fills the player's cells, adds enemies in
 * front of them, steps a frame and gives a fighter its opponent with set_destination; from there
 * the stepped frames do the rest. Money is checked in three places that must agree: the HUD's
 * counters, the analytics events and the coin text over the victim.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/PrefManager.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using MonsterFight = BattleScene;

// The marker makes a failed comparison print that the text was absent. A parameter with the right
// name but another kind is passed over as well, since std::get would throw on it.
std::string text_param(const services::AnalyticsEvent& e, const std::string& name) {
    for (auto& p : e.params)
        if (p.name == name && p.kind() == services::AnalyticsKind::Text) return std::get<std::string>(p.value);
    return "<missing>";
}

TEST_F(MonsterFight, KillRetargetsInTheSameStepAndPaysTheKillingHit) {
    arena_with({{12, 'm', 1}});
    // The level is stored counting from zero, so 4 here is what the event below reports as
    // "level_5".
    profile().SetLevel(4);
    Monster& fighter = monster_at(12);
    Monster& victim = enemy_monster(1, {0.0f, 0.0f, 1.5f});
    Monster& next = enemy_monster(1, {0.0f, 0.0f, 8.0f});
    frames(1);
    victim.health = fighter.damage;  // the first hit kills
    fighter.set_destination(&victim.game_object());
    // Stops on the very frame the victim falls, so the checks below see the state left by the
    // killing step. The cap of 200 frames turns a fight that never ends into a failed assertion
    // instead of a hang.
    for (int i = 0; i < 200 && victim.active; ++i) frames(1);

    ASSERT_FALSE(victim.active);
    EXPECT_EQ(fighter.target.get(), &next.game_object());
    EXPECT_EQ(fighter.current_anim, "run");
    EXPECT_FALSE(fighter.fight);
    // The agent is off while a monster fights, so finding it enabled shows the fighter has already
    // set off for the next one.
    EXPECT_TRUE(fighter.agent->enabled());
    EXPECT_EQ(victim.current_anim, "die");
    EXPECT_FALSE(victim.canvas_parrent->active_self());
    EXPECT_EQ(victim.bar_field->fill_amount, 0.0f);
    EXPECT_EQ(enemies().list_active_monsters.size(), 1u);
    EXPECT_EQ(PrefManager::GetInt(Utility::KILL_ENEMY), 1);

    // Both counters equal one hit_coin, so the single blow was paid once, kill included, with no
    // extra for the kill.
    EXPECT_EQ(hud->level_coins, fighter.hit_coin);
    EXPECT_EQ(hud->money, fighter.hit_coin);
    const auto paid = currency_events();
    // An assertion that stops the test, because paid[0] is read next.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(text_param(paid[0], "level_name"), "level_5");
    EXPECT_EQ(text_param(paid[0], "item_id"), "in_game");
    // Checked by position, unlike the two above: "value" has to be the fourth parameter and an
    // integer.
    EXPECT_EQ(paid[0].params[3], services::AnalyticsParameter::integer("value", fighter.hit_coin));
    ASSERT_EQ(coin_texts(victim.game_object()), 1);
    const auto* caption = victim.game_object().find("TextCoin/Canvas/Caption")->get_component<engine::Text>();
    EXPECT_EQ(caption->text, std::to_string(fighter.hit_coin) + "$");
    seconds(1.05);
    EXPECT_EQ(coin_texts(victim.game_object()), 0) << "the coin text lives for one second";
    EXPECT_TRUE(profile().CanRunGame()) << "one enemy is left";
}

TEST_F(MonsterFight, OpponentKilledBySomeoneElseIsLeftAtTheNextInterval) {
    arena_with({{12, 'm', 1}});
    Monster& fighter = monster_at(12);
    Monster& opponent = enemy_monster(1, {0.0f, 0.0f, 1.5f});
    Monster& other = enemy_monster(1, {0.0f, 0.0f, 8.0f});
    frames(1);
    fighter.set_destination(&opponent.game_object());
    // At 1.5 units the opponent is within reach, so two frames are enough for the fight to begin.
    frames(2);
    ASSERT_TRUE(fighter.fight);
    // Taking its whole remaining health kills the opponent without going through the fighter,
    // whose fight flag stays set until its own next hit comes due.
    opponent.decrease_health(opponent.health);  // somebody else's blow
    frames(1);
    EXPECT_TRUE(fighter.fight) << "it finds out at its next hit";
    seconds(1.0);
    EXPECT_FALSE(fighter.fight);
    EXPECT_EQ(fighter.target.get(), &other.game_object());
    EXPECT_EQ(fighter.current_anim, "run");
    EXPECT_EQ(hud->money, 0) << "striking a dead opponent pays nothing";
    EXPECT_TRUE(currency_events().empty());
    // The blow that found a dead opponent is not passed on to the new target.
    EXPECT_EQ(other.health, other.max_health);
}

TEST_F(MonsterFight, ChaseFollowsAMovingTargetUntilItIsClose) {
    arena_with({{12, 'm', 1}});
    Monster& chaser = monster_at(12);
    Monster& runner = enemy_monster(1, {0.0f, 0.0f, 8.0f});
    frames(1);
    chaser.set_destination(&runner.game_object());
    // Gets the run under way first, so that the target jumps in the middle of a chase.
    frames(30);
    runner.game_object().transform.set_position({4.0f, 0.0f, 6.0f});
    frames(1);
    // One frame after the jump the destination is exactly the new position, so it is taken afresh
    // during the chase and not just once at its start.
    EXPECT_EQ(chaser.agent->destination(), runner.game_object().transform.position());
    for (int i = 0; i < 300 && !chaser.fight; ++i) frames(1);
    ASSERT_TRUE(chaser.fight);
    // The extra 0.1 is slack over FightDistance, so the check does not hang on the exact spot
    // where the chaser stopped.
    EXPECT_LT(glm::distance(chaser.game_object().transform.position(), runner.game_object().transform.position()),
              Monster::FightDistance + 0.1f);
    EXPECT_FALSE(chaser.agent->enabled()) << "a monster stands while it fights";
    EXPECT_EQ(chaser.current_anim, "hit");
}

TEST_F(MonsterFight, PlayerMonsterLeavesAWarriorForAMonster) {
    arena_with({{12, 'm', 1}});
    Monster& fighter = monster_at(12);
    Warrior& archer = enemy_warrior(1, {0.0f, 0.0f, 8.0f});
    frames(1);
    fighter.set_destination(&archer.game_object());
    frames(5);
    EXPECT_EQ(fighter.target.get(), &archer.game_object()) << "no enemy monster to go for";
    // From the fighter's line this monster is farther away than the archer straight ahead, so it
    // is the kind of enemy that decides the switch, not the distance.
    Monster& brute = enemy_monster(1, {2.6f, 0.0f, 8.0f});
    frames(1);
    EXPECT_EQ(fighter.target.get(), &brute.game_object());
}

TEST_F(MonsterFight, HitsOnWarriorsPayNothing) {
    arena_with({{12, 'm', 1}});
    Monster& fighter = monster_at(12);
    Warrior& archer = enemy_warrior(1, {0.0f, 0.0f, 1.5f});
    enemy_warrior(1, {2.6f, 0.0f, 8.0f});
    frames(1);
    fighter.set_destination(&archer.game_object());
    seconds(1.1);
    // Exactly one blow fits into the time waited; a second would have left max_health - 2 *
    // damage.
    EXPECT_EQ(archer.health, archer.max_health - fighter.damage);
    EXPECT_EQ(hud->money, 0);
    EXPECT_TRUE(currency_events().empty());
}

TEST_F(MonsterFight, InChallengeModeHitsPayNothing) {
    arena_with({{12, 'm', 1}});
    Monster& victim = enemy_monster(1, {0.0f, 0.0f, 8.0f});
    frames(1);
    Utility::CurGameMode = Utility::GameMode::Challenge;
    // Calls the payment directly, so the mode is what keeps the coins, the text and the event from
    // appearing, not a missed hit.
    monster_at(12).InstantiateTextCoin(victim.game_object(), victim.text_pref);
    EXPECT_EQ(coin_texts(victim.game_object()), 0);
    EXPECT_EQ(hud->money + hud->level_coins, 0);
    EXPECT_TRUE(currency_events().empty());
}

TEST_F(MonsterFight, StatesAreRequestedOnlyWhenTheyChange) {
    arena_with({{12, 'm', 1}});
    Monster& m = monster_at(12);
    m.animate_monster("run");
    // Moves the pose time off zero; otherwise a restart could not be told from a pose left alone.
    seconds(0.3);
    const float into_run = m.anim->state_time();
    m.animate_monster("run");
    // No frame passes between the two readings, so exact equality of the floats is right here.
    EXPECT_EQ(m.anim->state_time(), into_run) << "asking again does not restart the pose";
    m.animate_monster("hit");
    EXPECT_EQ(m.anim->current_state(), "hit");
    EXPECT_EQ(m.anim->state_time(), 0.0f);
}

}  // namespace
