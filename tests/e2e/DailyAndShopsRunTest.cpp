/*
 * Plays scripted sessions of the real program and checks the JSON replies it gives. Each test runs
 * two scripts in a row on one scratch profile, so the second start sees only what the first one
 * stored, and the order of the two plays matters. Replies are picked by a key they carry and then
 * addressed by position, so a command added to or removed from a script can shift the indices used
 * here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/GameContent.h"
#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// Plays one of the scripts under tests/e2e on the profile and gives back its replies.
std::vector<nlohmann::json> play_script(const fs::path& profile, const char* script) {
    const ProgramRun run = run_mergefront_file(profile, fs::path(MERGEFRONT_SOURCE_DIR) / "tests" / "e2e" / script);
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, so they do not compile
    // in a function that returns one. A failed run is recorded and its replies still go back to
    // the caller.
    EXPECT_EQ(run.exit_code, 0) << run.dump();
    for (const auto& reply : run.replies) EXPECT_FALSE(reply.contains("error")) << script << ": " << reply.dump();
    return run.replies;
}

}  // namespace

TEST(DailyTasksRun, AFreshPlayerClaimsDayOnesVisitAndABattleWonThenFindsDayTwoTheNextDate) {
    engine::testing::ScratchFolder folder;
    const auto first = play_script(folder.path(), "daily_tasks.txt");
    const auto daily = replies_with(first, "count_day_logined");
    ASSERT_EQ(daily.size(), 2u);
    EXPECT_EQ(daily[0]["count_day_logined"], 1);
    EXPECT_EQ(daily[0]["panel"]["currentDay"], 1);
    // Every counter the tasks read was raised by the play itself.
    EXPECT_EQ(daily[0]["counters"]["spend_coins"], 8) << "two creatures bought for 4 coins each";
    EXPECT_EQ(daily[0]["counters"]["merge_monster"], 1);
    EXPECT_EQ(daily[0]["counters"]["win_battle"], 2);
    // A lower bound, unlike the exact counters above: the number of kills may grow without
    // breaking the test.
    EXPECT_GE(daily[0]["counters"]["kill_enemy"], 2);
    EXPECT_TRUE(daily[0]["badge"]);

    const auto huds = replies_with(first, "coins");
    ASSERT_EQ(huds.size(), 3u);
    // The hud gives coins as text, so they are converted before the reward is added.
    const int before = std::stoi(huds[0]["coins"].get<std::string>());
    EXPECT_EQ(huds[1]["coins"], huds[0]["coins"]) << "the visit's coins are still in the air";
    EXPECT_EQ(std::stoi(huds[2]["coins"].get<std::string>()), before + GameContent::get().daily.coins[0][0])
        << "and land on the counter";

    const auto& day1 = daily[1]["days"][0]["tasks"];
    EXPECT_TRUE(day1[0]["claimed"]);
    EXPECT_TRUE(day1[4]["claimed"]) << "Win 1 Battles";
    EXPECT_FALSE(day1[1]["claimed"]);
    EXPECT_EQ(daily[1]["total_cup"], 25);
    EXPECT_FALSE(daily[1]["badge"]) << "nothing else of day 1 is complete";

    const auto next = replies_with(play_script(folder.path(), "daily_tasks_next_day.txt"), "count_day_logined");
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0]["count_day_logined"], 2);
    EXPECT_EQ(next[0]["panel"]["currentDay"], 2);
    EXPECT_TRUE(next[0]["days"][1]["claimable"]) << "day 2's visit";
    EXPECT_EQ(next[1]["panel"]["currentDay"], 1) << "yesterday stays open";
    EXPECT_TRUE(next[1]["days"][0]["tasks"][0]["claimed"]);
    // Still the 25 from the day before: neither the new date nor reopening day 1 pays its claimed
    // tasks again.
    EXPECT_EQ(next[1]["total_cup"], 25);
}

TEST(SummonShopRun, GemsFromTheGemShopSummonAMonsterThatIsStillOnTheBoardAfterARestart) {
    engine::testing::ScratchFolder folder;
    const auto first = play_script(folder.path(), "summon_buy.txt");
    const auto gems = replies_with(first, "count_reward_in_a_day");
    ASSERT_EQ(gems.size(), 5u);
    EXPECT_EQ(gems[0]["count_reward_in_a_day"], 3);
    EXPECT_EQ(gems[1]["count_reward_in_a_day"], 2) << "used up at the press";
    EXPECT_EQ(gems[2]["gem"], 5 + 20);  // the first unlock's 5, then the shop's 20
    EXPECT_EQ(gems[3]["gem"], 5 + 20 + 20);
    const int card = GameContent::get().shop.listPrice.at(1);  // a level-2 card
    // Keeps the next check meaningful: with a price of 50 it would expect a balance of -5.
    ASSERT_LE(card, 45);
    EXPECT_EQ(gems[4]["gem"], 45 - card);

    const auto boards = replies_with(first, "slots");
    // JSON objects compare whole, so a slot with one more field, or another level, does not match.
    const nlohmann::json summoned = {{"family", "monster"}, {"level", 2}, {"slot", 1}};
    ASSERT_FALSE(boards.empty());
    EXPECT_EQ(boards.back()["slots"][1], summoned);

    const auto again = play_script(folder.path(), "summon_buy_restart.txt");
    const auto board = replies_with(again, "slots");
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0]["slots"][1], summoned);
    // The balance must survive along with the monster, so the restart neither refunds the card nor
    // charges for it twice.
    EXPECT_EQ(replies_with(again, "gem")[0]["gem"], 45 - card);
}
