/*
 * Installs the built game into a scratch prefix with `cmake --install` and checks what lands
 * there: the files and icon sizes, whether the installed program plays on its own copy of the
 * data, whether the desktop tools accept the menu entry and description, and how --version and
 * --help answer. The fixture repeats the install before each test, so a test may overwrite
 * installed files without touching the next one. Tests that start the game go through
 * run_installed(), which hides the caller's working folder and data variable from it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// The menu entry, the description and the icons all use this id as their file name.
const std::string kAppId = "io.github.mergefront.Mergefront";

// The width and height a PNG file states in its header, or 0 x 0 when it is no PNG.
std::pair<std::uint32_t, std::uint32_t> png_size(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // In a PNG, 8 bytes of signature, 4 of chunk length and 4 of chunk type come before the width
    // at byte 16 and the height at byte 20, so 24 bytes are enough.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // A missing file, or one shorter than 24 bytes, leaves the stream failed and gives 0 x 0 too.
    if (!in || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return {0, 0};
    const auto big_endian = [&](int at) {
        // The bytes 00 00 01 00 give 1 << 8 = 256. Each byte is widened first, because shifting a
        // plain int by 24 could run into its sign bit.
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 | std::uint32_t(head[at + 2]) << 8 |
               std::uint32_t(head[at + 3]);
    };
    return {big_endian(16), big_endian(20)};
}

// The game installed into a scratch prefix, as `cmake --install` puts it.
class Install : public ::testing::Test {
protected:
    void SetUp() override {
        const ProgramRun install = run_program(
            "", {.arguments = {"--install", MERGEFRONT_BUILD_DIR, "--prefix", prefix().string()}, .binary = MERGEFRONT_CMAKE});
        // A fatal failure in SetUp() makes gtest skip the test body, so no test looks at a
        // half-made install.
        ASSERT_EQ(install.exit_code, 0) << install.dump();
    }

    fs::path prefix() const { return root_.path() / "prefix"; }
    fs::path installed(const std::string& relative) const { return prefix() / relative; }
    // The installed program, started from a folder of its own with no data folder named.
    ProgramRun run_installed(const std::vector<std::string>& arguments, const std::string& input = "") const {
        // This folder lies outside the prefix, so the program cannot find its data by a path
        // relative to where it was started.
        const fs::path elsewhere = root_.path() / "elsewhere";
        fs::create_directories(elsewhere);
        return run_program(input, {.arguments = arguments,
                                   .environment = {{"MERGEFRONT_DATA_DIR", std::nullopt}},
                                   .binary = installed("bin/mergefront"),
                                   .working_directory = elsewhere});
    }

    const engine::testing::ScratchFolder root_;
};

}  // namespace

TEST_F(Install, PutsTheProgramItsDataTheMenuEntryTheDescriptionAndEveryIconSize) {
    for (const char* file : {"bin/mergefront", "share/mergefront/data/creatures.json", "share/mergefront/data/levels.json",
                             "share/mergefront/data/remote_config.json"})
        EXPECT_TRUE(fs::is_regular_file(installed(file))) << file;
    EXPECT_TRUE(fs::is_regular_file(installed("share/applications/" + kAppId + ".desktop")));
    EXPECT_TRUE(fs::is_regular_file(installed("share/metainfo/" + kAppId + ".metainfo.xml")));
    for (std::uint32_t size : {48u, 64u, 128u, 256u, 512u}) {
        // Size 48 looks in 48x48 and expects a header of 48 x 48; a missing icon reads as 0 x 0
        // and fails.
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon = installed("share/icons/hicolor/" + folder + "/apps/" + kAppId + ".png");
        EXPECT_EQ(png_size(icon), std::make_pair(size, size)) << icon;
    }
}

TEST_F(Install, InstalledProgramPlaysFromAnotherFolderOnTheDataItWasInstalledWith) {
    // A value only the installed copy of the data has: the source tree's data would say "yes".
    std::ofstream(installed("share/mergefront/data/remote_config.json"), std::ios::trunc) << R"({"qor_native_ad": "no"})";
    const ProgramRun run = run_installed({"--headless", "--profile", (root_.path() / "profile").string()},
                                         // Past the tutorial (level 3), whose steps own the buy buttons.
                                         "net online\nremote wait\nwait 7.5\nscene\ndebug level 3\ntap btn_warrior_\nboard\nquit\n");
    // Each of the eight commands gives one reply, counted from 0: "remote wait" is 1, "scene" is 3
    // and "board" is 6. The count is asserted first because the lines below index into the list.
    ASSERT_EQ(run.replies.size(), 8u) << run.dump();
    EXPECT_EQ(run.replies[1]["qor_native_ad"], "no") << run.dump();
    EXPECT_EQ(run.replies[3]["name"], "levels") << run.dump();
    EXPECT_EQ(run.replies[6]["players"]["warriors"], 1) << "the bought warrior stands on the board\n" << run.dump();
    EXPECT_EQ(run.exit_code, 0) << run.dump();
}

TEST_F(Install, MenuEntryAndDescriptionPassTheDesktopValidators) {
    const ProgramRun desktop =
        run_program("", {.arguments = {installed("share/applications/" + kAppId + ".desktop").string()},
                         .binary = "desktop-file-validate"});
    EXPECT_EQ(desktop.exit_code, 0) << desktop.dump();
    // The validator can print warnings and still exit with 0, so its output has to be empty as
    // well.
    EXPECT_EQ(desktop.output, "") << "warnings: " << desktop.dump();
    const ProgramRun metainfo = run_program(
        "", {.arguments = {"validate", "--no-net", installed("share/metainfo/" + kAppId + ".metainfo.xml").string()},
             .binary = "appstreamcli"});
    EXPECT_EQ(metainfo.exit_code, 0) << metainfo.dump();
}

TEST_F(Install, VersionAndHelpAnswerAndHelpListsEveryOptionTheReadmeNames) {
    const ProgramRun version = run_installed({"--version"});
    EXPECT_EQ(version.exit_code, 0) << version.dump();
    // regex_match has to cover the whole output, so an extra line or a suffix after the third
    // number fails.
    EXPECT_TRUE(std::regex_match(version.output, std::regex("mergefront [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.output;

    const ProgramRun help = run_installed({"--help"});
    EXPECT_EQ(help.exit_code, 0) << help.dump();
    std::ifstream readme(fs::path(MERGEFRONT_SOURCE_DIR) / "README.md");
    std::stringstream text;
    text << readme.rdbuf();
    const std::string readme_text = text.str();
    std::set<std::string> options;
    // Matches a table row that opens with an option in backquotes. The capture ends at the first
    // character that is neither a small letter nor a hyphen, so a value placeholder after the
    // option is left out.
    const std::regex option_row("\n\\| `(--[a-z-]+)");
    for (auto it = std::sregex_iterator(readme_text.begin(), readme_text.end(), option_row); it != std::sregex_iterator(); ++it)
        options.insert((*it)[1]);
    // Without this, an unreadable README or a reshaped table would leave the set empty and the
    // loop below would pass having checked nothing.
    EXPECT_GE(options.size(), 10u) << "the README's options table was not found";
    for (const std::string& option : options) EXPECT_NE(help.output.find(option), std::string::npos) << option;
    for (const char* also : {"--version", "MERGEFRONT_DATA_DIR", "XDG_DATA_HOME", "Exit status"})
        EXPECT_NE(help.output.find(also), std::string::npos) << also;
}
