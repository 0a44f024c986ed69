/*
 * Plays the challenge mode through the program's console and checks the JSON replies, from winning
 * a prize to losing, retrying and leaving. Each test feeds a script to play(), which runs one
 * process over a profile folder, and then picks replies by the key they contain. Those picks are
 * in command order, so an index such as states[1] depends on the script's sequence. Running play()
 * twice on one Profile acts as a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives empty text here, so the failure shows only in the checks on
// the replies.
std::string script(const char* name) {
    std::ifstream in(fs::path(MERGEFRONT_SOURCE_DIR) / "tests" / "e2e" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program's replies to a script, one per command, over the profile in `folder`.
std::vector<nlohmann::json> play(const fs::path& folder, const std::string& commands) {
    const ProgramRun run = run_mergefront(folder, commands);
    // EXPECT rather than ASSERT, since GoogleTest's fatal checks need a function that returns
    // void.
    EXPECT_EQ(run.exit_code, 0) << run.dump();
    for (const auto& reply : run.replies) EXPECT_FALSE(reply.contains("error")) << reply.dump();
    return run.replies;
}

// The process id and test name keep tests running side by side out of each other's folders. The
// folder is also cleared at the start, as an earlier process with the same id may have left one.
// It has to be created inside a running test, because current_test_info() is null elsewhere.
struct Profile {
    fs::path folder = fs::temp_directory_path() / ("mergefront-challenge-" + std::to_string(getpid()) + "-" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Profile() { fs::remove_all(folder); }
    ~Profile() { fs::remove_all(folder); }
};

}  // namespace

TEST(ChallengeRun, APlayerOnLevelSixWinsThroughTheButtonsAndTheBoardAndBringsThePrizeHome) {
    Profile profile;
    const auto replies = play(profile.folder, script("challenge_win.txt"));
    const auto states = replies_with(replies, "run");
    ASSERT_GE(states.size(), 4u);
    const int prize = states[1]["run"]["RewardCoin"];
    EXPECT_GE(prize, 6000);
    EXPECT_EQ(states[1]["run"]["CurCoin"], prize) << "the wheel's amount is both the coins and the prize";
    const auto battle = replies_with(replies, "winner");
    ASSERT_FALSE(battle.empty());
    EXPECT_EQ(battle.back()["winner"], "players");
    EXPECT_TRUE(states[2]["completed"]["6"]);
    EXPECT_TRUE(states[2]["HasPrize"]);
    EXPECT_EQ(states[3]["mode"], "main");
    EXPECT_EQ(replies_with(replies, "name").back()["name"], "levels");
    const auto coins = replies_with(replies, "key");
    // The first and last readings bracket the whole challenge: with 100 coins before and a prize
    // of 6000, the last must be 6100.
    EXPECT_EQ(coins.back()["value"], coins.front()["value"].get<int>() + prize) << "the prize is in the profile";
    EXPECT_EQ(replies_with(replies, "slots").back()["level"], 6) << "a challenge does not move the main level";
}

TEST(ChallengeRun, ALossRetriesAFreshRunAndGoingBackLeavesTheChallengeOpen) {
    Profile profile;
    const auto replies = play(profile.folder, script("challenge_lose_retry.txt"));
    EXPECT_EQ(replies_with(replies, "winner").back()["winner"], "enemies");
    const auto huds = replies_with(replies, "panels");
    ASSERT_FALSE(huds.empty());
    EXPECT_TRUE(huds.back()["panels"]["lose_panel"]);
    const auto states = replies_with(replies, "run");  // on opening, after the retry, back in the main scene
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[1]["run"]["CurCoin"], 0) << "the retry starts again from nothing";
    EXPECT_EQ(states[1]["run"]["prices"], nlohmann::json({{"monster", 4}, {"warrior", 4}}));
    EXPECT_TRUE(states[1]["run"]["wheel"]["shown"]);
    // The key is still present but null once the run is over, which is why this reply counts among
    // the three.
    EXPECT_EQ(states[2]["run"], nullptr);
    EXPECT_EQ(states[2]["mode"], "main");
    EXPECT_EQ(states[2]["open"], 6);
    EXPECT_EQ(replies_with(replies, "name").back()["name"], "levels");
}

TEST(ChallengeRun, MergesAndMovesInAChallengeLeaveTheStoredBoardAsItWasAfterARestart) {
    Profile profile;
    // The drags name fixed slots, so the seed is fixed to give them the same board each time.
    const auto first = play(profile.folder,
                            "net online\nseed 3\nwait 7.5\ndebug level 6\nboard\nchallenge open\ntap turnBtn\nwait 12\n"
                            "tap claimWheelBtn\nwait 2\ntap btn_warrior_\ntap btn_monster_\ntap btn_monster_\n"
                            "drag 0 12\ndrag 1 2\ndrag 2 7\nboard\ntap backBtn\nwait 1\nquit\n");
    const auto boards = replies_with(first, "slots");  // the main board, then the challenge board after each drag
    ASSERT_GE(boards.size(), 2u);
    // Without this check the comparison after the restart would also pass if the drags had done
    // nothing.
    EXPECT_NE(boards.back()["slots"], boards[0]["slots"]) << "the challenge board did change";
    // A new process on the same folder, so the board it shows can only come from what the first
    // one stored.
    const auto second = play(profile.folder, "net online\nwait 7.5\nboard\nquit\n");
    const auto after = replies_with(second, "slots");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]["slots"], boards.front()["slots"]);
    EXPECT_EQ(after[0]["players"], boards.front()["players"]);
}
