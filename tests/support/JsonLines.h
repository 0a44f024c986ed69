#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The records of a file of one JSON document a line (analytics, telemetry), in order;
// none when the file is missing.
template <class Json = nlohmann::json>
std::vector<Json> json_lines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}
