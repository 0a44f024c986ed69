#include "game/content/ContentReader.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/files/RegularFile.h"
#include "game/content/ContentError.h"

ContentReader::ContentReader(const std::filesystem::path& path) : file_(path.string()) {
    const auto contents = engine::RegularFile::read(path);
    if (!contents.text) fail("file", contents.problem);
    try {
        root_ = nlohmann::json::parse(*contents.text);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message carries the line and column of the fault.
        fail("file", fmt::format("is not valid JSON ({})", e.what()));
    }
    if (!root_.is_object()) fail("file", "must hold a JSON object");
}

void ContentReader::fail(const std::string& entry, const std::string& problem) const {
    throw ContentError(fmt::format("{}: {}: {}", file_, entry, problem));
}

const nlohmann::json& ContentReader::field(const nlohmann::json& object, const std::string& entry, const char* key) const {
    if (!object.is_object()) fail(entry, "must be a JSON object");
    auto it = object.find(key);
    if (it == object.end()) fail(entry, fmt::format("'{}' is missing", key));
    return *it;
}

const nlohmann::json& ContentReader::array(const nlohmann::json& object, const std::string& entry, const char* key) const {
    const nlohmann::json& value = field(object, entry, key);
    if (!value.is_array()) fail(entry, fmt::format("'{}' must be a list", key));
    return value;
}

int ContentReader::whole(const nlohmann::json& object, const std::string& entry, const char* key, int min, int max) const {
    const nlohmann::json& value = field(object, entry, key);
    if (!value.is_number_integer())
        fail(entry, fmt::format("'{}' must be a whole number, got {}", key, value.dump()));
    // Said as written: a value past the 64-bit range must not come back as some other number.
    const bool beyond = value.is_number_unsigned() &&
                        value.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    const long long n = beyond ? std::numeric_limits<long long>::max() : value.get<long long>();
    if (min == max && n != min) fail(entry, fmt::format("'{}' must be {}, got {}", key, min, value.dump()));
    if (n < min || n > max) fail(entry, fmt::format("'{}' must be {} to {}, got {}", key, min, max, value.dump()));
    return static_cast<int>(n);
}

float ContentReader::number(const nlohmann::json& object, const std::string& entry, const char* key, float min,
                            float max) const {
    const nlohmann::json& value = field(object, entry, key);
    if (!value.is_number()) fail(entry, fmt::format("'{}' must be a number, got {}", key, value.dump()));
    const double n = value.get<double>();
    if (!std::isfinite(n) || n < min || n > max)
        fail(entry, fmt::format("'{}' must be {} to {}, got {}", key, min, max, n));
    return static_cast<float>(n);
}

std::string ContentReader::text(const nlohmann::json& object, const std::string& entry, const char* key) const {
    const nlohmann::json& value = field(object, entry, key);
    if (!value.is_string()) fail(entry, fmt::format("'{}' must be a text, got {}", key, value.dump()));
    return value.get<std::string>();
}
