/*
 * Checks the frame-time report: a windowed run writes it at exit, and a headless run given the
 * same option fails and leaves no file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

TEST(FrameTimesRun, WindowWritesItsFrameTimesAtExitWithTheFirstFrameApart) {
    const engine::testing::ScratchFolder folder;
    const fs::path report = folder.path() / "frame-times.json";
    const ProgramRun run = run_program(
        "", {.arguments = {"--renderer", "software", "--profile", (folder.path() / "profile").string(), "--frames", "6",
                           "--frame-times", report.string()}});
    ASSERT_EQ(run.exit_code, 0) << run.dump();
    std::ifstream in(report);
    // With exceptions turned off, a missing or malformed report parses to a discarded value, which
    // is not an object, so the next check fails with a clear message.
    const nlohmann::json times = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(times.is_object()) << "no frame times written";
    // Six frames were asked for and the first is reported apart, which leaves 5 in the count and 5
    // in the slowest list.
    EXPECT_EQ(times["frames"], 5) << times.dump();
    EXPECT_GT(times["first_frame_ms"].get<double>(), 0.0);
    EXPECT_GT(times["first_frame_shown_s"].get<double>(), 0.0);
    EXPECT_LE(times["median_ms"].get<double>(), times["max_ms"].get<double>());
    EXPECT_EQ(times["slowest"].size(), 5u);
}

TEST(FrameTimesRun, HeadlessRunRefusesToMeasureFramesItDoesNotPace) {
    const engine::testing::ScratchFolder folder;
    const ProgramRun run = run_mergefront(folder.path() / "profile", "quit\n",
                                          {.arguments = {"--frame-times", (folder.path() / "times.json").string()}});
    EXPECT_NE(run.exit_code, 0) << run.dump();
    // The log must name the option, so that the exit code is known to come from this refusal and
    // not from some other failure.
    EXPECT_NE(run.log.find("--frame-times"), std::string::npos) << run.dump();
    EXPECT_FALSE(fs::exists(folder.path() / "times.json"));
}
