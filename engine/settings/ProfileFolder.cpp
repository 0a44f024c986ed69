#include "engine/settings/ProfileFolder.h"

#include "engine/settings/SettingsError.h"

#include <cstdlib>

namespace engine {

namespace {

constexpr const char* kGameFolderName = "mergefront";

std::optional<std::string> non_empty(const char* value) {
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

}  // namespace

std::filesystem::path resolve_profile_folder(const std::optional<std::string>& cli_profile_dir) {
    return resolve_profile_folder(cli_profile_dir, [](const char* name) { return std::getenv(name); });
}

std::filesystem::path resolve_profile_folder(const std::optional<std::string>& cli_profile_dir,
                                             const EnvironmentReader& read_environment) {
    if (cli_profile_dir && !cli_profile_dir->empty()) return *cli_profile_dir;
    if (const auto data_home = non_empty(read_environment("XDG_DATA_HOME"))) {
        return std::filesystem::path(*data_home) / kGameFolderName;
    }
    if (const auto home = non_empty(read_environment("HOME"))) {
        return std::filesystem::path(*home) / ".local" / "share" / kGameFolderName;
    }
    throw SettingsError("profile folder: neither XDG_DATA_HOME nor HOME is set; give one with --profile DIR");
}

}  // namespace engine
