/*
 * Checks the console's HUD commands in two ways. The first tests run command lines inside the test
 * process against a prepared scene and compare the JSON replies with the live HUD. The scripted
 * ones run the whole program on a file of commands over an empty profile and read the replies
 * afterwards, picking the HUD reports by their "ledger" key and other values by their place
 * counted from the end. Adding or removing a command in a script therefore shifts what these tests
 * read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/Console.h"
#include "app/commands/HudCommands.h"
#include "engine/ui/PanelEntrance.h"
#include "tests/engine/settings/ScratchFolder.h"
#include "tests/game/hud/HudGame.h"
#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

struct HudConsole : HudGame {
    // The console gets a callback that advances this game by one step, so a command that needs
    // frames to pass runs them through the same fixture as the test.
    Console console{t.engine, [this] { step(); }};
    HudConsole() { add_hud_commands(console); }
    // The result is dereferenced at once, so the line has to be a command that gives a reply, and
    // that reply has to be JSON.
    nlohmann::json run(const std::string& line) { return nlohmann::json::parse(*console.execute(line)); }
};


TEST(HudCommands, TapPressesThroughTheInputPathAndNamesAButtonItCannotPress) {
    HudConsole game;
    game.play(10, 2);
    EXPECT_EQ(game.run("tap btn_warrior_")["tapped"], "btn_warrior_");
    // The first warrior costs 4 of the 10 coins and raises the price to 132, which shows that the
    // tap really bought one.
    EXPECT_EQ(game.profile().get_actual_coin_warrior(), 132);

    struct Case {
        const char* line;
        const char* error;
    };
    // Shown but not interactable: the button has to be active as well, or the reply would say that
    // it is hidden.
    game.hud().btn_monster_ads->get_component<engine::Button>()->interactable = false;
    game.hud().btn_monster_ads->set_active(true);
    for (const Case& c : {Case{"tap nothing_here", "no button named 'nothing_here'"},
                          Case{"tap btn_retry", "button 'btn_retry' is hidden"},
                          Case{"tap btn_monster_ads", "button 'btn_monster_ads' is not interactable"},
                          Case{"tap", "usage: tap NAME"}})
        EXPECT_EQ(game.run(c.line)["error"], c.error) << c.line;

    game.hud().shop_card->set_active(true);  // the summon shop's card lies over the fight button
    game.seconds(engine::PanelEntrance::Seconds);  // once it has come in
    EXPECT_EQ(game.run("tap fightBtn")["error"], "button 'fightBtn' is covered by 'Card'");
    // The error alone would not prove that the covered button was left unpressed.
    EXPECT_FALSE(game.hud().IsStartedFight());
}

TEST(HudCommands, HudReportsCountersLedgerPanelsAndButtons) {
    HudConsole game;
    // 300 coins pay the first price of 4 and leave 296, still above the new price of 132. That is
    // why the coin button stays shown below and the ad button does not take its place.
    game.play(300, 2);
    game.run("tap btn_monster_");
    const auto hud = game.run("hud");
    EXPECT_EQ(hud["level"], "LEVEL 3/150");
    EXPECT_EQ(hud["coins"], "296");
    EXPECT_EQ(hud["prices"]["monster"], 132);
    EXPECT_EQ(hud["ledger"]["coinSpendInLevel"], 4);
    EXPECT_EQ(hud["ledger"]["charactersBoughtCount"], 1);
    // The balance the level began with; it does not follow the purchase.
    EXPECT_EQ(hud["ledger"]["firstCoin"], 300);
    EXPECT_TRUE(hud["panels"]["ingame"]);
    EXPECT_FALSE(hud["panels"]["winpanel"]);
    EXPECT_EQ(hud["buttons"]["btn_monster_"]["caption"], "MONSTER <sprite=\"ic_coin\" index=0>132");
    EXPECT_TRUE(hud["buttons"]["btn_monster_"]["shown"]);
    EXPECT_FALSE(hud["buttons"]["btn_warrior_ads"]["shown"]);
    EXPECT_EQ(hud["buttons"]["btn_warrior_ads"]["caption"], "WARRIOR AD +2");
}

// Runs a script of tests/e2e on the real program headless, over a fresh profile; its replies.
std::vector<nlohmann::json> run_script(const std::string& name) {
    // Holds the profile the program writes, so it has to stay in scope until the run is over.
    const engine::testing::ScratchFolder folder;
    const ProgramRun run =
        run_mergefront_file(folder.path() / "profile", fs::path(MERGEFRONT_SOURCE_DIR) / "tests" / "e2e" / name);
    EXPECT_EQ(run.exit_code, 0) << name << "\n" << run.dump();
    // A script is expected to run without a single refused command, so an error in any reply fails
    // the test that asked for it.
    for (const auto& reply : run.replies) EXPECT_FALSE(reply.contains("error")) << reply.dump();
    return run.replies;
}

}  // namespace

// A fresh player wins level 1 as the tutorial leads (the fight button alone, pulsing) and
// reaches level 2 with the coins of the level and no reward.
TEST(HudCommands, ScriptedFreshPlayerWinsLevelOneDeclinesAndKeepsTheBattleCoins) {
    const auto replies = run_script("level1_win.txt");
    const auto huds = replies_with(replies, "ledger");
    // The script reports the HUD at the start, on the win screen and on level 2. The count is
    // asserted because the indexes below rely on it.
    ASSERT_EQ(huds.size(), 3u);
    const auto& start = huds[0];
    EXPECT_EQ(start["tutorial"]["step"], "fight");
    EXPECT_TRUE(start["tutorial"]["pulsing"]["fight"]);
    for (const char* face : {"btn_warrior_", "btn_monster_", "btn_warrior_ads", "btn_monster_ads"})
        EXPECT_FALSE(start["buttons"][face]["shown"]) << face;
    const auto& won = huds[1];
    EXPECT_TRUE(won["panels"]["winpanel"]);
    EXPECT_EQ(won["ledger"]["charactersBoughtCount"], 0);
    // What the hits paid is read from the run and not fixed here; the final balance is then worked
    // out from it.
    const int hits = won["ledger"]["totalCoinInLevelWithoutReward"];
    EXPECT_GT(hits, 0);
    EXPECT_EQ(huds[2]["level"], "LEVEL 2/150");
    EXPECT_EQ(won["spin"]["win"]["total_earning"], 4);  // the base reward: the first prices
    // 10 to start and the hits; no thanks pays nothing more.
    EXPECT_EQ(replies[replies.size() - 2]["value"], 10 + hits);
}

TEST(HudCommands, ScriptedFreshPlayerWinsLevelOneAndClaimsTheMultipliedRewardThroughAnAd) {
    const auto replies = run_script("level1_claim.txt");
    const auto huds = replies_with(replies, "ledger");
    ASSERT_EQ(huds.size(), 3u);
    const int hits = huds[0]["ledger"]["totalCoinInLevelWithoutReward"];
    EXPECT_FALSE(huds[0]["treasure"]["shown"]);  // not before the tutorial is done
    EXPECT_FALSE(huds[0]["panels"]["setting_panel"]);
    const auto& claimed = huds[1]["spin"]["win"];  // after the ad, before the reload
    EXPECT_FALSE(claimed["active"]);
    // The multiplier is taken from the reply, since only its lower bound is fixed. With 3, the
    // offer would read 4 * 3 = 12 and the final balance 10 + hits + 12.
    const int multi = claimed["multi"];
    EXPECT_GE(multi, 2);
    EXPECT_EQ(claimed["offer"], std::to_string(4 * multi));
    EXPECT_EQ(huds[2]["level"], "LEVEL 2/150");
    EXPECT_EQ(huds[2]["coins"], std::to_string(10 + hits + 4 * multi));
    // The last reply but one holds the stored balance, which has to agree with the counter on the
    // HUD.
    EXPECT_EQ(replies[replies.size() - 2]["value"], 10 + hits + 4 * multi);
}

TEST(HudCommands, ScriptedFreshPlayerBuysTwoWarriorsWithARewardedAd) {
    const auto replies = run_script("reward_buy.txt");
    const auto huds = replies_with(replies, "ledger");
    ASSERT_EQ(huds.size(), 1u);
    EXPECT_EQ(huds[0]["ledger"]["charactersBoughtCount"], 4);  // two for coins, two for the ad
    // 10 coins to start, less 4 for the first purchase of each family. The price of 132 is then
    // out of reach, which leaves the ad as the way to more warriors.
    EXPECT_EQ(huds[0]["coins"], "2");
    EXPECT_EQ(huds[0]["prices"]["warrior"], 132);
    const auto& board = replies[replies.size() - 2];
    // Three warriors and two monsters make five, one more than the four bought: the board was not
    // empty at the start.
    EXPECT_EQ(board["players"]["warriors"], 3);
    EXPECT_EQ(board["players"]["monsters"], 2);
}
