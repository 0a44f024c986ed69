/*
 * Picks the profile folder from the command line or the environment, in a fixed order, and only
 * returns the path without creating it. The one-argument form passes the process environment to
 * the other, which holds the rules and can be given any reader.
 */
#include "engine/settings/ProfileFolder.h"

#include "engine/settings/SettingsError.h"

#include <cstdlib>

namespace engine {

namespace {

constexpr const char* kGameFolderName = "mergefront";

// The XDG rules: an empty or relative value counts as unset, so a game started from another folder
// never saves somewhere else.
std::optional<std::filesystem::path> absolute_folder(const char* value) {
    // Null is tested first, since building a path from it would be undefined. The path copies the
    // text, so it does not depend on getenv's storage afterwards.
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path folder(value);
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
}

}  // namespace

std::filesystem::path resolve_profile_folder(const std::optional<std::string>& cli_profile_dir) {
    return resolve_profile_folder(cli_profile_dir, [](const char* name) { return std::getenv(name); });
}

std::filesystem::path resolve_profile_folder(const std::optional<std::string>& cli_profile_dir,
                                             const EnvironmentReader& read_environment) {
    if (cli_profile_dir) {
        if (cli_profile_dir->empty()) throw SettingsError("--profile wants a folder, got an empty name");
        // Unlike the variables, a relative folder is accepted here and returned unchanged.
        return *cli_profile_dir;
    }
    if (const auto data_home = absolute_folder(read_environment("XDG_DATA_HOME"))) return *data_home / kGameFolderName;
    if (const auto home = absolute_folder(read_environment("HOME"))) {
        return *home / ".local" / "share" / kGameFolderName;
    }
    throw SettingsError(
        "no profile folder is known: neither XDG_DATA_HOME nor HOME is set to an absolute folder; give one with "
        "--profile DIR");
}

}  // namespace engine
