/*
 * Picks the data folder from an ordered set of candidates gathered separately from the process, so
 * the choice depends only on its argument and the disk.
 */
#include "game/content/DataFolder.h"

#include <cstdlib>
#include <system_error>

std::filesystem::path find_data_folder(const DataFolderPlaces& places) {
    if (places.environment && *places.environment) return places.environment;
    if (!places.executable.empty()) {
        const std::filesystem::path beside = places.executable.parent_path();
        for (const auto& candidate : {beside / "data", beside / ".." / "share" / "mergefront" / "data"}) {
            std::error_code unreadable;
            // For /opt/game/bin/app this tries /opt/game/bin/data, then
            // /opt/game/share/mergefront/data; a folder that cannot be examined counts as absent
            // instead of throwing.
            if (std::filesystem::is_directory(candidate, unreadable)) return candidate.lexically_normal();
        }
    }
    return places.built_in;
}

DataFolderPlaces this_program_places() {
    std::error_code unknown;
    // A failed link read gives an empty path, which find_data_folder skips.
    return {std::getenv("MERGEFRONT_DATA_DIR"), std::filesystem::read_symlink("/proc/self/exe", unknown),
            MERGEFRONT_DATA_DIR};
}
