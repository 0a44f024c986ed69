/*
 * Checks which folder is picked for the profile: the command line first, then XDG_DATA_HOME, then
 * HOME, and an error when none of them serves. Two tables of cases feed two tests, one comparing
 * the folder and one expecting the exception. Variables come from a map through a reader function,
 * so a case does not depend on the machine's own environment.
 */
#include "engine/settings/ProfileFolder.h"
#include "engine/settings/SettingsError.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

struct FolderCase {
    const char* name;
    std::optional<std::string> cli;
    std::map<std::string, std::string> environment;
    const char* expected;
};

// GoogleTest finds this by argument type and uses it to describe a case; an unset option prints
// differently from an empty one.
void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name << " (--profile " << (c.cli ? "'" + *c.cli + "'" : "unset");
    for (const auto& [name, value] : c.environment) *os << ", " << name << "='" << value << "'";
    *os << " -> " << c.expected << ")";
}

// The reader holds a reference to the map, so the map must outlive it. A variable missing from the
// map gives null and one set to nothing gives an empty string, so the two stay distinct.
EnvironmentReader reader_of(const std::map<std::string, std::string>& environment) {
    return [&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found != environment.end() ? found->second.c_str() : nullptr;
    };
}

class ProfileFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ProfileFolderTest, ResolvesInOrderOfPrecedence) {
    const FolderCase& c = GetParam();
    EXPECT_EQ(resolve_profile_folder(c.cli, reader_of(c.environment)), std::filesystem::path(c.expected));
}

const std::map<std::string, std::string> kBoth{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}};

// Folders from XDG_DATA_HOME and HOME get subfolders added, while the command line's is used as it
// stands, relative or not. A relative XDG_DATA_HOME counts for nothing and HOME takes over.
INSTANTIATE_TEST_SUITE_P(
    ProfileFolder, ProfileFolderTest,
    ::testing::Values(FolderCase{"CommandLineWins", "/tmp/p1", kBoth, "/tmp/p1"},
                      FolderCase{"RelativeCommandLineKept", "profiles/a", kBoth, "profiles/a"},
                      FolderCase{"XdgDataHome", std::nullopt, kBoth, "/data/mergefront"},
                      FolderCase{"EmptyXdgCountsAsUnset", std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}},
                                 "/home/ann/.local/share/mergefront"},
                      FolderCase{"HomeOnly", std::nullopt, {{"HOME", "/home/ann"}}, "/home/ann/.local/share/mergefront"},
                      FolderCase{"RelativeXdgIgnored", std::nullopt, {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ann"}},
                                 "/home/ann/.local/share/mergefront"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

struct UnknownFolderCase {
    const char* name;
    std::optional<std::string> cli;
    std::map<std::string, std::string> environment;
};

void PrintTo(const UnknownFolderCase& c, std::ostream* os) { *os << c.name; }

class UnknownProfileFolderTest : public ::testing::TestWithParam<UnknownFolderCase> {};

TEST_P(UnknownProfileFolderTest, IsReportedWithWhatToDo) {
    const UnknownFolderCase& c = GetParam();
    try {
        resolve_profile_folder(c.cli, reader_of(c.environment));
        ADD_FAILURE() << "a folder was made up";
    } catch (const SettingsError& error) {
        // The message must name the option that gets the user out of this.
        EXPECT_NE(std::string(error.what()).find("--profile"), std::string::npos) << error.what();
    }
}

// An empty command-line folder fails even with both variables set; it does not fall through to
// them the way an empty XDG_DATA_HOME falls through to HOME.
INSTANTIATE_TEST_SUITE_P(
    ProfileFolder, UnknownProfileFolderTest,
    ::testing::Values(UnknownFolderCase{"EmptyCommandLine", "", kBoth},
                      UnknownFolderCase{"NothingSet", std::nullopt, {}},
                      UnknownFolderCase{"EmptyHome", std::nullopt, {{"HOME", ""}}},
                      UnknownFolderCase{"RelativeHomeAndXdg", std::nullopt, {{"XDG_DATA_HOME", "d"}, {"HOME", "."}}}),
    [](const ::testing::TestParamInfo<UnknownFolderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
