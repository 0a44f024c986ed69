#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Reads a whole data file. Only regular files are read: a folder, a pipe or a device in a file's place is
// answered with a problem instead of a read that blocks forever or fails half-way.
class RegularFile {
public:
    struct Contents {
        std::optional<std::string> text;  // empty when the file could not be read
        std::string problem;              // why, in words that follow the file's name: "is a folder, not a file"
    };

    static Contents read(const std::filesystem::path& file);
};

}  // namespace engine
