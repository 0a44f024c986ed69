/*
 * Plays a scripted run under a remote configuration that picks network B, then checks the replies
 * and the analytics file: B served and showed the one ad, the board holds the creatures bought,
 * and the revenue was logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

TEST(NetworkBRun, WithTheRemoteConfigurationChoosingNetworkBAFreshPlayerBuysTwoWarriorsWithItsAd) {
    const fs::path e2e = fs::path(MERGEFRONT_SOURCE_DIR) / "tests" / "e2e";
    const fs::path folder = fs::temp_directory_path() / ("mergefront-network-b-" + std::to_string(getpid()));
    // A folder left by an earlier process with the same id would hold a profile, and the player
    // would not be a fresh one.
    fs::remove_all(folder);
    const ProgramRun run = run_mergefront_file(
        folder, e2e / "reward_buy_network_b.txt",
        {{"--ads-production", "--remote-config", (e2e / "network_b_remote_config.json").string()}});
    ASSERT_EQ(run.exit_code, 0) << run.dump();
    for (const auto& reply : run.replies) EXPECT_FALSE(reply.contains("error")) << reply.dump();

    const auto ads = replies_with(run.replies, "serving");
    // The ad state is reported twice: entry 0 while B's ad is ready, entry 1 after it was shown.
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[0]["serving"], "B");
    EXPECT_EQ(ads[0]["b"]["ready"], true);
    EXPECT_EQ(ads[1]["b"]["shown"], 1);
    EXPECT_EQ(ads[1]["shown"], 0);  // network A showed nothing
    EXPECT_EQ(ads[1]["sdk_started"], 0);
    const auto boards = replies_with(run.replies, "slots");
    ASSERT_EQ(boards.size(), 2u);  // as level 3 starts, and at the end
    EXPECT_EQ(boards[1]["players"]["warriors"], 3);  // one for coins, two for the ad
    EXPECT_EQ(boards[1]["players"]["monsters"], 2);

    // The revenue went to analytics in network B's shape.
    std::ifstream analytics(folder / "analytics.jsonl");
    // The log is searched as raw text, so the second check below also fixes the order of the keys
    // and the lack of spaces.
    std::stringstream logged;
    logged << analytics.rdbuf();
    EXPECT_NE(logged.str().find(R"("name":"qor_paid_ad_impression")"), std::string::npos);
    EXPECT_NE(logged.str().find(R"({"name":"precision","kind":"text","value":"exact"})"), std::string::npos);
    fs::remove_all(folder);
}
