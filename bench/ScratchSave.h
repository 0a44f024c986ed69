/*
 * Gives each benchmark object its own save path, so runs never share or inherit a save.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/settings/ProfileFolder.h"

// A save file in a new temp folder, removed with the folder afterwards.
class ScratchSave {
public:
    ScratchSave() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mergefront-bench-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so the pattern must be a writable
        // string.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a scratch folder");
        folder_ = pattern;
    }
    ~ScratchSave() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing out of the destructor.
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchSave(const ScratchSave&) = delete;
    ScratchSave& operator=(const ScratchSave&) = delete;

    std::filesystem::path file() const { return folder_ / engine::kSettingsFileName; }

private:
    std::filesystem::path folder_;
};
