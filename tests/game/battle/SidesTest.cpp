/*
 * Plays battles between whole sides: whom each side goes for at the start, how the end is
 * reported, and when losses on a hard level bring the offer. An end is found by
 * check_if_all_players_died or check_if_all_enemies_died, which closes the run gate of the current
 * mode and passes the result to the HUD. The gate, the battle_ended flag of each side and
 * Utility::FailTimesCount outlive a single attempt, so a test that plays several in one scene has
 * to reopen the gate and clear both flags in between.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/telemetry/RemoteConfigController.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using BattleSides = BattleScene;

TEST_F(BattleSides, StartSendsEachSidesMonstersAtOneMonsterAndStartsTheArchers) {
    arena_with({{11, 'm', 1}, {12, 'm', 1}, {13, 'w', 1}});
    Monster& a = enemy_monster(1, {-1.3f, 0.0f, 8.0f});
    Monster& b = enemy_monster(1, {1.3f, 0.0f, 8.0f});
    enemy_monster(1, {0.0f, 0.0f, 9.0f});
    Warrior& bowman = enemy_warrior(1, {2.6f, 0.0f, 9.0f});
    frames(1);
    start_fight();

    // Which monster is picked is left open: the first one's aim is read, and the others on its
    // side must share it.
    const engine::GameObject* first = monster_at(11).target.get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->get_component<Monster>(), nullptr) << "a monster while the other side has one";
    EXPECT_EQ(monster_at(12).target.get(), first);
    EXPECT_EQ(a.target.get(), b.target.get());
    // Either of the player's monsters will do, but not the warrior on cell 13.
    EXPECT_TRUE(a.target == &monster_at(11).game_object() || a.target == &monster_at(12).game_object());
    for (Monster* m : {&monster_at(11), &monster_at(12), &a, &b}) {
        EXPECT_EQ(m->current_anim, "run");
        EXPECT_TRUE(m->agent->enabled());
    }
    // The archers go straight into the shooting pose, while the monsters have to run first.
    EXPECT_EQ(warrior_at(13).curAnimName, "hit");
    EXPECT_EQ(bowman.curAnimName, "hit");
}

TEST_F(BattleSides, AWarriorsOnlySideShootsAtOnceAndTheEnemyMonstersRushOneWarrior) {
    arena_with({{11, 'w', 1}, {12, 'w', 1}, {13, 'w', 1}});
    std::vector<Monster*> brutes;
    for (float x : {-2.6f, 0.0f, 2.6f}) brutes.push_back(&enemy_monster(1, {x, 0.0f, 8.0f}));
    frames(1);
    start_fight();
    // Equal aims collapse in the set, so a size of 1 means that all three monsters chose the same
    // warrior.
    std::set<const engine::GameObject*> aims;
    for (Monster* m : brutes) aims.insert(m->target.get());
    ASSERT_EQ(aims.size(), 1u);
    const engine::GameObject* aim = *aims.begin();
    EXPECT_TRUE(aim == &warrior_at(11).game_object() || aim == &warrior_at(12).game_object() ||
                aim == &warrior_at(13).game_object());
    for (int slot : {11, 12, 13}) EXPECT_EQ(warrior_at(slot).curAnimName, "hit");

    seconds(2.0);
    // After two seconds an arrow may still be in the air or may have landed, so active arrows and
    // wounded monsters are added up and either one proves a shot.
    int flying = 0;
    for (int slot : {11, 12, 13})
        for (auto& arrow : warrior_at(slot).arrows) flying += arrow->get_component<Weapon>()->is_active ? 1 : 0;
    int hurt = 0;
    for (Monster* m : brutes) hurt += m->health < m->max_health ? 1 : 0;
    EXPECT_GT(flying + hurt, 0) << "the archers shoot from the start";
}

TEST_F(BattleSides, TwoKillingBlowsInOneFrameReportTheWinOnce) {
    arena_with({{12, 'm', 1}, {13, 'm', 1}});
    // Placed so that both fighters are in reach at once; the assertion after the next frame
    // confirms it.
    Monster& last = enemy_monster(1, {0.65f, 0.0f, 1.2f});
    frames(1);
    // Leaves health for a single blow, so the second one of the same frame has to find the target
    // already dead.
    last.health = monster_at(12).damage;
    monster_at(12).set_destination(&last.game_object());
    monster_at(13).set_destination(&last.game_object());
    frames(1);
    ASSERT_TRUE(monster_at(12).fight && monster_at(13).fight) << "both strike on the same frames";
    for (int i = 0; i < 120 && last.active; ++i) frames(1);
    ASSERT_FALSE(last.active);
    EXPECT_FALSE(monster_at(13).fight) << "the second blow of the frame found it dead";
    EXPECT_EQ(last.health, 0) << "only one blow landed";
    // Asks for the end once more after the win is in; battle_ended must keep this from giving a
    // second "win".
    enemies().check_if_all_enemies_died();
    // Gives a late second report time to arrive before the results are compared.
    frames(60);
    EXPECT_EQ(hud->results, std::vector<std::string>{"win"});
    EXPECT_FALSE(profile().CanRunGame());
    EXPECT_EQ(PrefManager::GetInt(Utility::KILL_ENEMY), 1);
    EXPECT_EQ(monster_at(12).current_anim, "win");
    EXPECT_EQ(monster_at(13).current_anim, "win");
    EXPECT_FALSE(monster_at(12).agent->enabled());
    EXPECT_EQ(last.current_anim, "die");
}

TEST_F(BattleSides, TheLastPlayerDeathStopsEveryoneAndTheEnemiesCelebrate) {
    arena_with({{12, 'w', 1}});
    Monster& brute = enemy_monster(1, {0.0f, 0.0f, 8.0f});
    Warrior& bowman = enemy_warrior(1, {1.3f, 0.0f, 8.0f});
    frames(1);
    start_fight();
    frames(10);
    // Without a running agent here, finding it stopped after the loss would prove nothing.
    ASSERT_TRUE(brute.agent->enabled());
    // Kills the player's last creature, and the end runs inside this call: the checks below pass
    // without another frame.
    warrior_at(12).decrease_health(warrior_at(12).health);
    EXPECT_EQ(hud->results, std::vector<std::string>{"lose"});
    EXPECT_FALSE(brute.agent->enabled());
    EXPECT_EQ(brute.current_anim, "win");
    EXPECT_EQ(bowman.curAnimName, "win");
    EXPECT_EQ(warrior_at(12).curAnimName, "die");
    // Taken after the end, then compared exactly 60 frames later, so even a small drift would
    // show.
    const glm::vec3 stopped = brute.game_object().transform.position();
    frames(60);
    EXPECT_EQ(brute.game_object().transform.position(), stopped);
    EXPECT_EQ(hud->results.size(), 1u);
}

// Losses in a row on one level, with the remote switch for the offer.
struct LossCase {
    // Also becomes the test's name suffix, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    // Counted from one, as the player sees it; the test stores one less, so 14 becomes
    // SetLevel(13).
    int level_number;
    // Published to the remote config as text; "no" stops both the offer and the counting of
    // losses.
    const char* dialog_offer;
    // What the HUD must record, in order. Its size also sets how many losses the test plays.
    std::vector<std::string> results;
    // The arguments of each offer as the HUD recorded them: level 14 expects {0, true}, level 28
    // expects {0, false}.
    std::vector<std::pair<int, bool>> offers;
    // The losses counted since the last offer. Four on level 14 run 1, 2, offer and back to 0,
    // then 1.
    int fail_times_after;
};

// GoogleTest finds this overload by argument type and uses it to show the case in its messages.
void PrintTo(const LossCase& c, std::ostream* os) {
    *os << c.name << " (level " << c.level_number << ", offer switch " << c.dialog_offer << ")";
}

class HardLevelLosses : public BattleScene, public ::testing::WithParamInterface<LossCase> {};

TEST_P(HardLevelLosses, EveryThirdLossOnAHardLevelBringsTheOffer) {
    const LossCase& c = GetParam();
    // With nobody on the player's side, each call of the defeat check below is a loss at once.
    arena_with({});
    RemoteConfigController& config = *RemoteConfigController::Instance;
    config.service().wait_for_tasks();  // the start's fetch must not overwrite the switch
    config.qor_dialog_offer.publish(c.dialog_offer);
    profile().SetLevel(c.level_number - 1);
    for (std::size_t loss = 0; loss < c.results.size(); ++loss) {
        board().game_run = true;  // a new attempt: a fresh scene's gate and sides
        players().battle_ended = enemies().battle_ended = false;
        players().check_if_all_players_died();
        // The gate has to close on each loss, also on the third, where the offer takes the place
        // of the "lose" screen.
        EXPECT_FALSE(profile().CanRunGame());
    }
    EXPECT_EQ(hud->results, c.results);
    EXPECT_EQ(hud->offers, c.offers);
    EXPECT_EQ(Utility::FailTimesCount, c.fail_times_after);
}

// The first four rows are hard levels with the switch on, where the third loss gives "offer"
// instead of "lose" and the count starts again. Six losses on level 95 therefore bring two offers
// and end at 0. The last two rows never count: one has the switch off, the other is an ordinary
// level.
INSTANTIATE_TEST_SUITE_P(
    Cases, HardLevelLosses,
    ::testing::Values(LossCase{"MonsterLevel14", 14, "yes", {"lose", "lose", "offer", "lose"}, {{0, true}}, 1},
                      LossCase{"WarriorLevel28", 28, "yes", {"lose", "lose", "offer"}, {{0, false}}, 0},
                      LossCase{"SixLossesTwoOffers", 95, "yes", {"lose", "lose", "offer", "lose", "lose", "offer"},
                               {{4, false}, {4, false}}, 0},
                      LossCase{"Level33IsSecond", 33, "yes", {"lose", "lose", "offer"}, {{1, true}}, 0},
                      LossCase{"SwitchedOff", 14, "no", {"lose", "lose", "lose", "lose"}, {}, 0},
                      LossCase{"OrdinaryLevel", 15, "yes", {"lose", "lose", "lose"}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleSides, InAChallengeTheEndGoesToTheModesHudAndNeverBringsTheOffer) {
    arena_with({});
    auto& gate = engine.active_scene().create("ChallengeGate").add_component<ChallengeGate>();
    // In challenge mode the end closes the gate registered here. The scene owns the component and
    // the registration receives just its address.
    GameManager::RegisterRunGate(Utility::GameMode::Challenge, &gate);
    Utility::CurGameMode = Utility::GameMode::Challenge;
    profile().SetLevel(13);  // level 14 is a hard level in main mode
    // Each attempt is a fresh scene: its gate open, its sides not yet ended.
    const auto new_attempt = [&] {
        gate.running = true;
        players().battle_ended = enemies().battle_ended = false;
    };
    // Three losses are as many as bring the offer on this level in main mode.
    for (int loss = 0; loss < 3; ++loss) {
        new_attempt();
        players().check_if_all_players_died();
        EXPECT_FALSE(gate.running);
    }
    new_attempt();
    enemies().check_if_all_enemies_died();
    EXPECT_EQ(hud->results, (std::vector<std::string>{"lose", "lose", "lose", "win"}));
    EXPECT_EQ(Utility::FailTimesCount, 0);
    EXPECT_TRUE(board().game_run) << "the main board's gate is not the challenge's";
}

TEST_F(BattleSides, WithoutAHudTheEndStillClosesTheGateAndCountsTheHardLoss) {
    arena_with({});
    hud->game_object().destroy();
    // Lets a frame pass after the destruction, so the end is reported with no HUD in the scene.
    frames(1);
    profile().SetLevel(13);
    players().check_if_all_players_died();
    EXPECT_FALSE(profile().CanRunGame());
    EXPECT_EQ(Utility::FailTimesCount, 1);
}

}  // namespace

namespace {

TEST_F(BattleSides, ACreaturePlacedInTheFrameOfTheFightStillRuns) {
    arena_with({});
    Monster& brute = enemy_monster(1, {0.0f, 0.0f, 8.0f});
    frames(1);
    board().add_monster_to_scene(0, 1);  // placed and sent off before its first frame
    // The new creature is on the roster before its first frame, which is how the start of the
    // fight can reach it.
    Monster& fresh = *players().list_active_monsters.back();
    const glm::vec3 start = fresh.game_object().transform.position();
    start_fight();
    frames(30);
    EXPECT_EQ(fresh.target.get(), &brute.game_object());
    EXPECT_GT(glm::distance(fresh.game_object().transform.position(), start), 1.0f);
    // Nobody has struck it yet, so a first frame that set up just one of the two values would show
    // here.
    EXPECT_EQ(fresh.max_health, fresh.health);
}

}  // namespace
