/*
 * Checks where the program looks for its data folder: in share beside bin, next to the binary, or
 * where an environment variable points. Each test writes a changed copy of the data, runs the
 * program against it and looks for the changed values in the replies. Since the copy's
 * configuration differs from the shipped one, a program that fell back to the shipped data would
 * fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// A copy of the shipped data whose remote configuration differs from the shipped one.
void write_data(const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& file : fs::directory_iterator(fs::path(MERGEFRONT_SOURCE_DIR) / "data")) {
        fs::copy_file(file.path(), folder / file.path().filename());
    }
    // Written after the copy loop so that it replaces the configuration file just copied.
    std::ofstream(folder / "remote_config.json", std::ios::trunc) << R"({"qor_native_ad": "no", "qor_rc_ads_full_screen": "7"})";
}

// The program under another path, as an installed or moved copy is (a hard link where it can).
fs::path place_program(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::error_code cross_device;
    // The error_code overload reports failure instead of throwing. Hard links cannot cross file
    // systems, and the temporary folder may be on another one, so a failed link falls back to a
    // copy.
    fs::create_hard_link(MERGEFRONT_BINARY, path, cross_device);
    if (cross_device) fs::copy_file(MERGEFRONT_BINARY, path);
    return path;
}

// "remote wait" comes before the values are checked so that the fetch has finished; its reply is
// number 1, and the one for "scene" is number 3.
const char* const kScript = "net online\nremote wait\ndebug level 1\nscene\nquit\n";

void expect_read_from_the_copy(const ProgramRun& run) {
    ASSERT_EQ(run.replies.size(), 5u) << run.dump();
    EXPECT_EQ(run.replies[1]["last_fetch"], "succeeded") << run.dump();
    EXPECT_EQ(run.replies[1]["qor_native_ad"], "no");
    EXPECT_EQ(run.replies[1]["qor_rc_ads_full_screen"], "7");
    EXPECT_EQ(run.replies[3]["name"], "levels") << "the creatures and levels were read too";
    EXPECT_EQ(run.exit_code, 0);
}

}  // namespace

TEST(DataFolderRun, InstalledProgramReadsTheDataInItsShareFolder) {
    const engine::testing::ScratchFolder root;
    write_data(root.path() / "share" / "mergefront" / "data");
    const fs::path program = place_program(root.path() / "bin" / "mergefront");
    expect_read_from_the_copy(run_mergefront(root.path() / "profile", kScript, {.binary = program}));
}

TEST(DataFolderRun, MovedProgramReadsTheDataBesideIt) {
    const engine::testing::ScratchFolder root;
    write_data(root.path() / "game" / "data");
    const fs::path program = place_program(root.path() / "game" / "mergefront");
    expect_read_from_the_copy(run_mergefront(root.path() / "profile", kScript, {.binary = program}));
}

TEST(DataFolderRun, VariableNamesTheFolderOfTheRemoteConfigurationToo) {
    const engine::testing::ScratchFolder root;
    write_data(root.path() / "data");
    // No other binary is given, so the variable alone leads to the copy.
    expect_read_from_the_copy(
        run_mergefront(root.path() / "profile", kScript, {.environment = {{"MERGEFRONT_DATA_DIR", (root.path() / "data").string()}}}));
}
