#pragma once
#include <cstdint>

// Creature levels as the board stores them: none, then level 1 up to the family's top.
enum class monster_type_enum : std::int32_t {
    none = 0,
    level_1, level_2, level_3, level_4, level_5, level_6, level_7, level_8, level_9, level_10,
    level_11, level_12, level_13, level_14, level_15, level_16, level_17, level_18, level_19, level_20,
};

enum class warrior_type_enum : std::int32_t {
    none = 0,
    level_1, level_2, level_3, level_4, level_5, level_6, level_7, level_8, level_9, level_10,
    level_11, level_12, level_13, level_14, level_15, level_16, level_17, level_18,
};

enum class CharacterType : std::int32_t { Warrior = 0, Monster = 1 };
