#pragma once
#include <string>
#include <string_view>

// Typed access to the player's stored settings. Nothing is cached: every call
// reads or writes the save file (through the engine's settings store).
class PrefManager {
public:
    static inline const std::string KEY_IS_FIRST_TIME = "key_is_first_time";
    static inline const std::string KEY_START_FIGHT_TIMES = "key_start_fight_times";
    static inline const std::string KEY_PLAYED_LEVEL_1_TIMES_COUNT = "key_played_level_1_times_count";
    static inline const std::string KEY_HAS_MOVED = "key_has_moved";
    static inline const std::string KEY_HAS_MERGED = "key_has_merged";
    static inline const std::string KEY_HAS_BOUGHT_WARRIOR = "key_has_bought_warrior";
    static inline const std::string KEY_HAS_BOUGHT_MONSTER = "key_has_bought_monster";
    static inline const std::string KEY_HAS_COMPLETED_CHALLENGE_LEVEL = "key_has_completed_challenge_level";
    static inline const std::string KEY_LAST_CHECKED_DATE = "key_last_checked_date";
    static inline const std::string KEY_IS_DONE_SEVENTH_DAY = "key_is_done_seventh_day";
    static inline const std::string KEY_HAS_CHALLENGE_MODE_TUTORIAL_DONE = "key_has_challenge_mode_tutorial_done";

    static int GetInt(std::string_view key, int defVal = 0);
    static void SetInt(std::string_view key, int val);
    // True exactly when the stored int is 1.
    static bool GetBool(std::string_view key, bool def = false);
    static void SetBool(std::string_view key, bool val);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetString(std::string_view key, std::string_view val);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Clear();
    // False while the save file refuses commits (a full disk); the writes stay pending until it takes them.
    static bool IsSaving();
};
