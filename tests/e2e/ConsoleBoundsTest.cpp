#include <gtest/gtest.h>

#include <string>

#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/ProgramRun.h"

namespace {

// Each of these would hang the console for hours, return at once as if done, or claim a write that failed.
TEST(ConsoleBounds, HugeWaitsAndFailedScreenshotsAreErrorsAndTheConsoleStillAnswers) {
    engine::testing::ScratchFolder profile;
    const char* refused[] = {"wait 1e12", "wait 1e300", "wait -1", "frames 999999999", "battle wait 1e9",
                             "screenshot /dev/full"};
    std::string script;
    for (const char* line : refused) script += std::string(line) + "\n";
    script += "frames 3\nquit\n";
    const ProgramRun run = run_mergefront(profile.path(), script);
    ASSERT_EQ(run.exit_code, 0) << run.dump();
    const auto& replies = run.replies;
    ASSERT_EQ(replies.size(), std::size(refused) + 2) << run.dump();
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        EXPECT_TRUE(replies[i].contains("error")) << refused[i] << " -> " << replies[i].dump();
    }
    EXPECT_EQ(replies[std::size(refused)]["frame"], 3) << "the refused commands ran no frame";
}

}  // namespace
