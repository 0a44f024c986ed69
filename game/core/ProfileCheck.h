#pragma once
#include <optional>
#include <string>

namespace engine {
class SettingsStore;
}

// What a save must look like before the game plays it: a level the game has, and board cells and unlocked
// levels within the families' ranges. A file that fails this was damaged or replaced behind the game's back
// (a journal from another profile replayed over it, for one), so it is refused like a damaged file.
class ProfileCheck {
public:
    // Nothing when the save looks sane; else the first problem, naming the key and its value.
    static std::optional<std::string> problem(engine::SettingsStore& save);
};
