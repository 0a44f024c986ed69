/*
 * Opens the save and, if it is refused as damaged, applies one recovery step and opens it again.
 * The choice comes from the command line or else from the ask callback; without one the file stays
 * untouched. Both attempts use the same profile check, so a recovered save has to meet the same
 * standard. A refusal gives back an empty store and a non-zero exit code.
 */
#include "app/SaveFileOpener.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/settings/SaveFileRecovery.h"
#include "engine/settings/SettingsError.h"
#include "game/core/ProfileCheck.h"

namespace fs = std::filesystem;
using engine::SaveFileRecovery;
using engine::SettingsError;

namespace {

// run_app returns this value unchanged as the exit code of the process.
constexpr int kRefused = 2;

void say(std::ostream& err, const std::string& text) {
    err << "mergefront: " << text << '\n';
}

// What the player can do, in the words of the command line.
std::string headless_choices(const fs::path& file, bool can_restore) {
    std::string text;
    if (can_restore) {
        text += fmt::format("mergefront: to go back to the last good copy ({}), run again with --profile-recovery "
                            "restore;\n",
                            SaveFileRecovery::backup_of(file).string());
    } else {
        text += "mergefront: there is no good copy of it to go back to;\n";
    }
    text += "mergefront: to start a new profile, keeping the damaged file beside it under a dated name, run again with "
            "--profile-recovery new.";
    return text;
}

std::string dialog_text(const SettingsError& refusal, bool can_restore) {
    return fmt::format("{}.\n\nThe file was left as it is.\n\n{}"
                       "Start a new profile: the damaged file is kept beside it, renamed with today's date.\n"
                       "Quit: change nothing.",
                       refusal.what(),
                       can_restore ? "Restore: go back to the last good copy, saved when the game last started or "
                                     "quit.\n"
                                   : "There is no good copy of it to go back to.\n");
}

// The attempt after a recovery. A second refusal is reported and final: it does not lead back to
// the question, so the player cannot be caught in a loop.
SaveFileOpener::Result open_checked(const fs::path& file, std::ostream& err) {
    try {
        return {engine::SqliteSettingsStore::open(file, ProfileCheck::problem)};
    } catch (const SettingsError& e) {
        say(err, e.what());
        return {nullptr, kRefused};
    }
}

}  // namespace

std::optional<SaveFileOpener::Choice> SaveFileOpener::parse_choice(const std::string& text) {
    if (text == "restore") return Choice::Restore;
    if (text == "new") return Choice::New;
    return std::nullopt;
}

SaveFileOpener::Result SaveFileOpener::open(const fs::path& file, std::optional<Choice> choice, const Ask& ask,
                                            std::ostream& err) {
    try {
        return {engine::SqliteSettingsStore::open(file, ProfileCheck::problem)};
    } catch (const SettingsError& refusal) {
        std::error_code error;
        // The overload with an error code does not throw, which matters inside a handler. If the
        // check itself fails, the file counts as absent and the reassuring message is left out.
        const bool file_there = fs::exists(file, error);
        // Recovery is reserved for damage. For any other refusal even an explicit
        // --profile-recovery is ignored, so a file that may be intact is not moved aside.
        if (refusal.kind() != SettingsError::Kind::Damaged) {
            say(err, refusal.what());
            if (file_there) say(err, "the file was left as it is.");
            return {nullptr, kRefused};
        }
        const bool can_restore = SaveFileRecovery::has_backup(file);
        // A choice from the command line comes first and suppresses the dialog. An empty callback
        // leaves the choice open, which then ends in the refusal below.
        if (!choice && ask) choice = ask(dialog_text(refusal, can_restore), can_restore);
        say(err, refusal.what());
        if (!choice || *choice == Choice::Quit) {
            say(err, "the file was left as it is.");
            err << headless_choices(file, can_restore) << '\n';
            return {nullptr, kRefused};
        }
    }

    // Reached only with Restore or New, as a successful open and the other answers have returned,
    // so the choice can be dereferenced.
    const std::string stamp = SaveFileRecovery::stamp_now();
    try {
        if (*choice == Choice::Restore) {
            // The returned path is where the damaged file went, so the message can tell the player
            // where to find it.
            const fs::path aside = SaveFileRecovery::restore(file, stamp, ProfileCheck::problem);
            say(err, fmt::format("went back to the last good copy {}; the damaged file is kept as {}",
                                 SaveFileRecovery::backup_of(file).string(), aside.string()));
        } else {
            const fs::path aside = SaveFileRecovery::set_aside(file, stamp);
            say(err, fmt::format("started a new profile; the damaged file is kept as {}", aside.string()));
        }
    } catch (const SettingsError& e) {
        say(err, e.what());
        std::error_code error;
        // A recovery that failed may have got part of the way, so this is said only if a file
        // still stands at the original path.
        if (fs::exists(file, error)) say(err, "the file was left as it is.");
        return {nullptr, kRefused};
    }
    return open_checked(file, err);
}
