#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The save file's name inside the profile folder.
constexpr const char* kSettingsFileName = "profile.db";

// Reads one environment variable; nullptr when it is unset.
using EnvironmentReader = std::function<const char*(const char* name)>;

// The folder holding the player's profile: the `--profile DIR` value when given, else $XDG_DATA_HOME/mergefront,
// else $HOME/.local/share/mergefront. An empty or relative variable counts as unset. Throws SettingsError when
// none is known or the `--profile` value is empty.
std::filesystem::path resolve_profile_folder(const std::optional<std::string>& cli_profile_dir);
std::filesystem::path resolve_profile_folder(const std::optional<std::string>& cli_profile_dir,
                                             const EnvironmentReader& read_environment);

}  // namespace engine
