/*
 * Keeps settings in a sorted map from key to a variant holding an integer, a double or a string.
 * The typed setters all go through set(), and each typed getter asks the variant for exactly its
 * own type, so a mismatch reads as absent and nothing is converted.
 */
#include "engine/settings/MemorySettingsStore.h"

#include <limits>

namespace engine {

std::optional<int> MemorySettingsStore::get_int(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    const auto* value = std::get_if<std::int64_t>(&found->second);
    // The variant holds 64-bit integers, so the range is checked before narrowing: 3000000000
    // would give nullopt, not a wrapped number.
    if (value == nullptr || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<double> MemorySettingsStore::get_float(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    // An integer is not read as a double: after set_int("volume", 1), get_float("volume") gives
    // nullopt.
    const auto* value = std::get_if<double>(&found->second);
    return value != nullptr ? std::optional<double>(*value) : std::nullopt;
}

std::optional<std::string> MemorySettingsStore::get_text(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    const auto* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

bool MemorySettingsStore::has_key(std::string_view key) {
    return values_.find(key) != values_.end();
}

void MemorySettingsStore::set_int(std::string_view key, int value) {
    set(key, std::int64_t{value});
}

void MemorySettingsStore::set_float(std::string_view key, double value) {
    set(key, value);
}

void MemorySettingsStore::set_text(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

// Deleting an absent key does nothing.
void MemorySettingsStore::delete_key(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void MemorySettingsStore::clear() {
    values_.clear();
}

// Returns copies, already in key order because the map is sorted.
std::vector<SettingEntry> MemorySettingsStore::all() {
    std::vector<SettingEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back({key, value});
    return entries;
}

void MemorySettingsStore::set(std::string_view key, SettingValue value) {
    // The map's transparent comparison finds a string_view directly, so a key string is built only
    // for a new entry. Assigning over an old value may also change its type.
    const auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

}  // namespace engine
