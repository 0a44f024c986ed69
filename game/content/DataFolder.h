#pragma once
#include <filesystem>

// Where a run of the game may find its data files.
struct DataFolderPlaces {
    const char* environment = nullptr;  // $MERGEFRONT_DATA_DIR; nullptr when unset
    std::filesystem::path executable;   // the running program; empty when unknown
    std::filesystem::path built_in;     // the data folder of the source tree the build was made from
};

// The data folder: $MERGEFRONT_DATA_DIR when set and not empty; else the first existing
// of `data` beside the program (a moved build) and `../share/mergefront/data` from it (an
// installed one); else the folder the build was made from.
std::filesystem::path find_data_folder(const DataFolderPlaces& places);

// The places of this process: its environment, /proc/self/exe and the compiled-in folder.
DataFolderPlaces this_program_places();
