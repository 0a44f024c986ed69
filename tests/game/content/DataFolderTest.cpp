/*
 * Checks which data folder find_data_folder picks for each kind of run. A case makes a few folders
 * below a scratch root, builds the places to search from that root and compares the answer. The
 * order it pins is the environment variable, then data beside the program, then share, then the
 * built-in source folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/content/DataFolder.h"
#include "tests/engine/settings/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Folders under a scratch root: "bin" holds the program, "src/data" is the built-in folder.
struct PlacesCase {
    const char* name;
    std::vector<const char*> folders;  // made before the search
    const char* environment;           // nullptr: unset; "ROOT" stands for the scratch root
    const char* expected;              // below the scratch root
};

void PrintTo(const PlacesCase& c, std::ostream* os) {
    *os << c.name << " (folders:";
    for (const char* folder : c.folders) *os << " " << folder;
    *os << "; MERGEFRONT_DATA_DIR " << (c.environment ? c.environment : "unset") << " -> " << c.expected << ")";
}

class DataFolderSearch : public ::testing::TestWithParam<PlacesCase> {};

}  // namespace

TEST_P(DataFolderSearch, FindsTheFolderOfThisKindOfRun) {
    const PlacesCase& c = GetParam();
    const engine::testing::ScratchFolder root;
    for (const char* folder : c.folders) fs::create_directories(root.path() / folder);
    // The string has to outlive places, which gets only a pointer into it. An empty variable is
    // passed as an empty string and an unset one as null, so the two stay different inputs.
    const std::string environment =
        c.environment && std::string(c.environment) == "ROOT" ? (root.path() / "mine").string() : (c.environment ? c.environment : "");
    const DataFolderPlaces places{c.environment ? environment.c_str() : nullptr, root.path() / "bin" / "mergefront",
                                  root.path() / "src" / "data"};
    // No case makes the folder "mine", and the fallback case does not make src/data, so those two
    // answers are expected even though the folder does not exist.
    EXPECT_EQ(find_data_folder(places), root.path() / c.expected);
}

// The name of a case becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Runs, DataFolderSearch,
    ::testing::Values(PlacesCase{"BuildTreeUsesTheSourceFolder", {"bin", "src/data"}, nullptr, "src/data"},
                      PlacesCase{"MovedProgramUsesDataBesideIt", {"bin/data", "src/data"}, nullptr, "bin/data"},
                      PlacesCase{"InstalledProgramUsesShare", {"bin", "share/mergefront/data"}, nullptr,
                                 "share/mergefront/data"},
                      PlacesCase{"BesideComesBeforeShare", {"bin/data", "share/mergefront/data"}, nullptr, "bin/data"},
                      PlacesCase{"VariableComesFirst", {"bin/data", "share/mergefront/data"}, "ROOT", "mine"},
                      PlacesCase{"EmptyVariableCountsAsUnset", {"bin/data"}, "", "bin/data"},
                      PlacesCase{"NothingFoundFallsBackToTheSourceFolder", {"bin"}, nullptr, "src/data"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderSearch, UnknownProgramPathUsesTheSourceFolder) {
    EXPECT_EQ(find_data_folder({nullptr, {}, "/src/data"}), fs::path("/src/data"));
}
