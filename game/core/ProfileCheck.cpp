/*
 * Checks a save's level, family counts and board cells against the game's limits, and hands back
 * the first message that turns up, so later keys go unread.
 */
#include "game/core/ProfileCheck.h"

#include <fmt/format.h>

#include "engine/settings/SettingsStore.h"
#include "game/board/BoardLayout.h"
#include "game/core/Utility.h"

namespace {

// An absent key is fine (the game reads its default); a present one must be a whole number in range.
std::optional<std::string> out_of_range(engine::SettingsStore& save, const std::string& key, int min, int max) {
    if (!save.has_key(key)) return std::nullopt;
    const auto value = save.get_int(key);
    // Reported apart from the range message, as there is no number to compare or print.
    if (!value) return fmt::format("'{}' is not a whole number the game can hold", key);
    if (*value < min || *value > max) return fmt::format("'{}' is {}, outside {} to {}", key, *value, min, max);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ProfileCheck::problem(engine::SettingsStore& save) {
    // The level's upper bound is one below MAX_LEVEL: with 150, the highest accepted is 149.
    // Counts and cell types may equal their limit.
    if (auto p = out_of_range(save, "level_general", 0, Utility::MAX_LEVEL - 1)) return p;
    if (auto p = out_of_range(save, "count_monster", 0, Utility::MonstersCount)) return p;
    if (auto p = out_of_range(save, "count_warrior", 0, Utility::WarriorsCount)) return p;
    for (int slot = 0; slot < BoardLayout::Slots; ++slot) {
        // The slot number ends the key, so slot 0 reads "monster_type0" and "warrior_type0".
        if (auto p = out_of_range(save, fmt::format("monster_type{}", slot), 0, Utility::MonstersCount)) return p;
        if (auto p = out_of_range(save, fmt::format("warrior_type{}", slot), 0, Utility::WarriorsCount)) return p;
    }
    return std::nullopt;
}
