#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "engine/settings/SqliteSettingsStore.h"

// Opens the player's save at start-up and, when it is refused as damaged, carries out what the player chose:
// go back to the last good copy, or start a new profile with the damaged file kept beside it. Without a
// choice nothing is changed.
class SaveFileOpener {
public:
    enum class Choice { Restore, New, Quit };
    // Asks the player (the window's dialog); nothing when no dialog could be shown.
    using Ask = std::function<std::optional<Choice>(const std::string& message, bool can_restore)>;

    struct Result {
        std::unique_ptr<engine::SqliteSettingsStore> store;  // empty when the game must not start
        int exit_code = 0;
    };

    // `choice` is the command line's --profile-recovery; `ask` may be empty (headless). Every message goes to `err`.
    static Result open(const std::filesystem::path& file, std::optional<Choice> choice, const Ask& ask,
                       std::ostream& err);

    // "restore" or "new" as the command line spells them.
    static std::optional<Choice> parse_choice(const std::string& text);
};
