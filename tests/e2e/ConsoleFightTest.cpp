/*
 * Checks that the console's fight command obeys the same rules as the button: it locks the board
 * during a battle and refuses to begin with no creature placed. Each script runs in its own
 * profile, and its replies are read by position, one per command counted from 0.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/ProgramRun.h"

namespace {

std::vector<nlohmann::json> replies_to(const std::string& script) {
    engine::testing::ScratchFolder profile;
    const ProgramRun run = run_mergefront(profile.path(), script);
    EXPECT_EQ(run.exit_code, 0) << run.dump();
    return run.replies;
}

// The console's fight is the fight button's press: the HUD knows the fight is on and the board takes no drag.
TEST(ConsoleFight, GoesThroughTheFightButtonSoTheBoardTakesNoDragMidBattle) {
    const auto replies = replies_to("net online\ndebug level 3\nfight\ndrag 12 11\nhud\nquit\n");
    ASSERT_EQ(replies.size(), 6u);
    EXPECT_FALSE(replies[2].contains("error")) << replies[2].dump();
    // The only creature stands in slot 12, so the drag to 11 must leave 14 slots empty, with 11
    // still among them.
    EXPECT_EQ(replies[3]["empty"].size(), 14u);
    EXPECT_NE(std::find(replies[3]["empty"].begin(), replies[3]["empty"].end(), 11), replies[3]["empty"].end())
        << "the monster moved mid-battle: " << replies[3].dump();
    EXPECT_EQ(replies[4]["isStartedFight"], true);
}

TEST(ConsoleFight, WithAnEmptyBoardIsRefusedAsTheButtonRefusesIt) {
    // Setting the stored slot 12 to 0 removes the only creature, and the second "debug level 3"
    // loads the board again from that value.
    const auto replies = replies_to("net online\ndebug level 3\nset monster_type12 0\ndebug level 3\nfight\nquit\n");
    ASSERT_EQ(replies.size(), 6u);
    ASSERT_TRUE(replies[4].contains("error")) << replies[4].dump();
    EXPECT_NE(replies[4]["error"].get<std::string>().find("Put a creature on the board"), std::string::npos);
}

}  // namespace
