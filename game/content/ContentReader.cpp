/*
 * Turns a JSON file into checked values, with each refusal thrown by fail as one message naming
 * file, entry and problem. The constructor loads and parses the whole file into root_; callers
 * then pass root() or an object inside it to the typed readers, which look the key up through
 * field, check the type before the value, and only then convert. References that array returns for
 * objects inside root() point into root_, so they last no longer than the reader.
 */
#include "game/content/ContentReader.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/files/RegularFile.h"
#include "game/content/ContentError.h"

ContentReader::ContentReader(const std::filesystem::path& path) : file_(path.string()) {
    const auto contents = engine::RegularFile::read(path);
    // file_ is already set by the initialiser list, so fail can name the file from here on.
    if (!contents.text) fail("file", contents.problem);
    try {
        root_ = nlohmann::json::parse(*contents.text);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message carries the line and column of the fault.
        fail("file", fmt::format("is not valid JSON ({})", e.what()));
    }
    if (!root_.is_object()) fail("file", "must hold a JSON object");
}

// A whole number past the top of 64 bits counts as the top, so that it is refused as too large rather than
// coming back as some negative number; messages quote the value as written.
long long ContentReader::whole_value(const nlohmann::json& value) {
    constexpr auto top = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    // Only unsigned values can exceed the top, and the library stores parsed non-negative integers
    // as unsigned. For example 9223372036854775808 returns 9223372036854775807, which is still
    // above the largest int a caller can allow.
    if (value.is_number_unsigned() && value.get<unsigned long long>() > top) return std::numeric_limits<long long>::max();
    return value.get<long long>();
}

void ContentReader::fail(const std::string& entry, const std::string& problem) const {
    throw ContentError(fmt::format("{}: {}: {}", file_, entry, problem));
}

const nlohmann::json& ContentReader::field(const nlohmann::json& object, const std::string& entry, const char* key) const {
    // On a list or a number, find would just report the key as absent, so the wrong type is named
    // first.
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
    // A value written as 3.0 is stored as floating point and refused here, as is an integer too
    // large for 64 bits.
    if (!value.is_number_integer())
        fail(entry, fmt::format("'{}' must be a whole number, got {}", key, value.dump()));
    const long long n = whole_value(value);
    // Equal bounds demand one exact value, and the message then says "must be 5" instead of "must
    // be 5 to 5".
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

std::vector<int> ContentReader::whole_list(const nlohmann::json& object, const std::string& entry, const std::string& key,
                                           std::size_t count, int min, int max) const {
    const nlohmann::json& list = array(object, entry, key.c_str());
    // From here on messages name the list itself instead of the entry holding it, and a bad third
    // value is reported as key[2].
    if (list.size() != count) fail(key, fmt::format("must list {} values, found {}", count, list.size()));
    std::vector<int> out;
    for (std::size_t i = 0; i < count; ++i) {
        const nlohmann::json& value = list[i];
        const std::string place = fmt::format("{}[{}]", key, i);
        if (!value.is_number_integer()) fail(place, fmt::format("must be a whole number, got {}", value.dump()));
        const long long n = whole_value(value);
        if (n < min || n > max) fail(place, fmt::format("must be {} to {}, got {}", min, max, value.dump()));
        out.push_back(static_cast<int>(n));
    }
    return out;
}
