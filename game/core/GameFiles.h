#pragma once
#include <filesystem>

// Where the game writes its own files beside the save file (analytics and telemetry
// lines). Empty in tests: nothing is written to disk.
struct GameFiles {
    static inline std::filesystem::path profile_folder;
};
