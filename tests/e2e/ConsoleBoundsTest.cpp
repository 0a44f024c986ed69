#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "tests/e2e/ProgramRun.h"
#include "tests/engine/settings/ScratchFolder.h"

namespace {

// Each of these would hang the console for hours, return at once as if done, or claim a write that failed.
TEST(ConsoleBounds, HugeWaitsAndFailedScreenshotsAreErrorsAndTheConsoleStillAnswers) {
    engine::testing::ScratchFolder profile;
    const char* refused[] = {"wait 1e12", "wait 1e300", "wait -1", "frames 999999999", "battle wait 1e9",
                             "screenshot /dev/full"};
    std::string script;
    for (const char* line : refused) script += std::string(line) + "\n";
    script += "frames 3\nquit\n";
    ProgramRun run{{"--headless", "--profile", profile.path().string()}, script};
    const auto outcome = run.run();
    ASSERT_EQ(outcome.exit_code, 0) << outcome.err;
    std::istringstream lines(outcome.out);
    std::vector<nlohmann::json> replies;
    for (std::string line; std::getline(lines, line);) replies.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(replies.size(), std::size(refused) + 2) << outcome.out;
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        EXPECT_TRUE(replies[i].contains("error")) << refused[i] << " -> " << replies[i].dump();
    }
    EXPECT_EQ(replies[std::size(refused)]["frame"], 3) << "the refused commands ran no frame";
}

}  // namespace
