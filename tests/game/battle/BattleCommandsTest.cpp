/*
 * Fights battles through text commands and checks the JSON that comes back. The fixture registers
 * the board and battle commands on a console tied to its own engine, and `run` turns a command's
 * reply into JSON for the checks. The last test instead hands a script to the whole program and
 * reads its replies by position.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/Console.h"
#include "app/commands/BattleCommands.h"
#include "app/commands/BoardCommands.h"
#include "tests/engine/settings/ScratchFolder.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/ProgramRun.h"

namespace {

struct BattleCommands : BattleScene {
    Console console{engine, [this] { engine.step(); }};
    BattleCommands() {
        add_board_commands(console);
        add_battle_commands(console);
    }
    // Only for lines that produce a reply, since the result is dereferenced unchecked; text that
    // is not JSON makes `parse` throw and fails the test.
    nlohmann::json run(const std::string& line) { return nlohmann::json::parse(*console.execute(line)); }
};

// Finds a creature by id, such as "P12" for the player's creature in slot 12 or "E0" for an enemy;
// null if absent. The pointer leads into `battle`, so it must not be used once that reply is
// reassigned.
const nlohmann::json* creature(const nlohmann::json& battle, const std::string& id) {
    for (auto& c : battle["creatures"])
        if (c["id"] == id) return &c;
    return nullptr;
}

TEST_F(BattleCommands, FightStartsTheBattleAndBattleShowsEveryCreatureAndArrow) {
    load_with({{12, 'm', 1}, {13, 'w', 1}});  // level 1: one enemy monster
    add_hud();
    auto reply = run("fight");
    ASSERT_EQ(reply["creatures"].size(), 3u) << reply.dump();
    const auto* mine = creature(reply, "P12");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ((*mine)["side"], "player");
    EXPECT_EQ((*mine)["family"], "monster");
    EXPECT_EQ((*mine)["target"], "E0");
    EXPECT_EQ((*mine)["anim"], "run");
    EXPECT_EQ((*creature(reply, "P13"))["anim"], "hit");
    EXPECT_EQ((*creature(reply, "E0"))["target"], "P12");
    EXPECT_TRUE(reply["game_run"]);
    EXPECT_TRUE(reply["winner"].is_null());

    // Advances one frame per look and stops at the first arrow, so the count of exactly one below
    // is taken before a second can be loosed.
    for (int frame = 0; frame < 90 && reply["projectiles"].empty(); ++frame) {
        run("frames 1");
        reply = run("battle");
    }
    ASSERT_EQ(reply["projectiles"].size(), 1u) << "the archer looses its first arrow within its first pose";
    EXPECT_EQ(reply["projectiles"][0]["from"], "P13");
    EXPECT_EQ(reply["projectiles"][0]["to"], "E0");

    reply = run("battle wait 60");
    EXPECT_TRUE(reply["ended"]);
    EXPECT_EQ(reply["winner"], "players");
    EXPECT_FALSE(reply["game_run"]);
    EXPECT_FALSE((*creature(reply, "E0"))["alive"]);
    EXPECT_EQ((*creature(reply, "P12"))["anim"], "win");
    EXPECT_TRUE(reply["projectiles"].empty());
}

TEST_F(BattleCommands, FightAndBattleRefuseWhatTheyCannotDo) {
    load_with({{12, 'm', 1}});
    EXPECT_TRUE(run("fight now").contains("error"));
    EXPECT_TRUE(run("battle later").contains("error"));
    EXPECT_TRUE(run("battle wait -1").contains("error"));
    // Closed only after the malformed commands, so each of those is refused while the gate is
    // still open.
    board().game_run = false;
    EXPECT_TRUE(run("fight").contains("error")) << "a closed run gate starts nothing";
}

// The board at its fullest against the largest line-up of the levels: the battle must end.
TEST_F(BattleCommands, AFullBoardAgainstTheLargestLineUpFightsToTheEnd) {
    const auto& levels = GameContent::get().levels;
    const auto largest = std::max_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
        return a.enemies.size() < b.enemies.size();
    });
    load();
    // The iterator's distance from the start is the zero-based index that `SetLevel` takes; on a
    // tie `max_element` gives the first of the largest levels.
    profile().SetLevel(static_cast<int>(largest - levels.begin()));
    std::vector<Placed> full;
    // Every third slot is a warrior and levels cycle through 6 to 9: slot 0 is a level 6 warrior,
    // slot 1 a level 7 monster, slot 3 a level 9 warrior. That makes five warriors and ten
    // monsters.
    for (int slot = 0; slot < 15; ++slot) full.push_back({slot, slot % 3 == 0 ? 'w' : 'm', 6 + slot % 4});
    load_with(full);
    hud = &engine.active_scene().create("BattleHud").add_component<BattleHud>();
    frames(1);
    ASSERT_GE(enemies().list_active_monsters.size() + enemies().list_active_warriors.size(), largest->enemies.size());
    run("fight");
    const auto reply = run("battle wait 300");
    ASSERT_TRUE(reply["ended"]) << reply.dump();
    // Either side may win, but exactly one result must have reached the HUD.
    EXPECT_EQ(hud->wins + hud->losses, 1);
    // The winner is named in the plural, "players", while a creature's side is the singular
    // "player" or "enemy".
    const std::string loser = reply["winner"] == "players" ? "enemy" : "player";
    for (auto& c : reply["creatures"]) {
        if (c["side"] == loser) {
            EXPECT_FALSE(c["alive"]) << c.dump();
        }
    }
    frames(2);
    EXPECT_TRUE(run("battle")["projectiles"].empty()) << "arrows vanish when the battle ends";
}

TEST(BattleProgram, AFreshProfileFightsLevelOneToItsEndHeadless) {
    const engine::testing::ScratchFolder folder;
    const ProgramRun run =
        run_mergefront(folder.path() / "profile", "net online\nwait 7.5\nfight\nbattle wait 120\nget kill_enemy\nquit\n");
    const auto& replies = run.replies;
    // Six script lines give six replies; the count is asserted first because the checks below
    // index into them: 2 is the fight, 3 the wait, 4 the kill count.
    ASSERT_EQ(replies.size(), 6u) << run.dump();
    EXPECT_EQ(replies[2]["creatures"].size(), 2u) << replies[2].dump();
    EXPECT_TRUE(replies[3]["ended"]) << replies[3].dump();
    EXPECT_EQ(replies[3]["winner"], "players");
    EXPECT_EQ(replies[4]["value"], 1);
}

}  // namespace
