#pragma once

#include <filesystem>
#include <string>

#include "engine/settings/SqliteSettingsStore.h"

namespace engine {

// What the player can do with a save that was refused as damaged: go back to the last good copy kept beside it,
// or start a new profile. Either way the damaged file is kept, renamed beside the save with the date.
class SaveFileRecovery {
public:
    // The last good copy of `save`, refreshed at each start that passes the checks and at quit.
    static std::filesystem::path backup_of(const std::filesystem::path& save);
    static bool has_backup(const std::filesystem::path& save);

    // Renames `save` and its journal to "<save>.damaged-<stamp>"; returns the new name of the save.
    // Throws SettingsError when the file cannot be moved.
    static std::filesystem::path set_aside(const std::filesystem::path& save, const std::string& stamp);
    // Sets the damaged save aside and puts a copy of the last good copy in its place; returns where the damaged
    // file went. Throws SettingsError (nothing moved) when there is no copy or it fails the checks of a save.
    static std::filesystem::path restore(const std::filesystem::path& save, const std::string& stamp,
                                         const SqliteSettingsStore::ContentCheck& check = {});

    // The local date and time as it goes into the name of a set-aside file: 2026-12-24-133005.
    static std::string stamp_now();
};

}  // namespace engine
