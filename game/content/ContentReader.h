#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Reads one JSON data file and the values inside it, throwing ContentError with
// "FILE: ENTRY: PROBLEM" for anything missing, mistyped or out of range.
class ContentReader {
public:
    // Parses the file; names it by `path` in every message.
    explicit ContentReader(const std::filesystem::path& path);

    const nlohmann::json& root() const { return root_; }
    const std::string& file() const { return file_; }

    // The array under `key` of `object`; `entry` names the object in messages.
    const nlohmann::json& array(const nlohmann::json& object, const std::string& entry, const char* key) const;
    int whole(const nlohmann::json& object, const std::string& entry, const char* key, int min, int max) const;
    float number(const nlohmann::json& object, const std::string& entry, const char* key, float min, float max) const;
    std::string text(const nlohmann::json& object, const std::string& entry, const char* key) const;
    // A list of exactly `count` whole numbers, each `min` to `max`.
    std::vector<int> whole_list(const nlohmann::json& object, const std::string& entry, const std::string& key,
                                std::size_t count, int min, int max) const;

    [[noreturn]] void fail(const std::string& entry, const std::string& problem) const;

private:
    static long long whole_value(const nlohmann::json& value);
    const nlohmann::json& field(const nlohmann::json& object, const std::string& entry, const char* key) const;

    std::string file_;
    nlohmann::json root_;
};
