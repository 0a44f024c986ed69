/*
 * Moves a damaged save out of the way and puts its backup in place, working on files beside the
 * save so that each step is a rename or a copy within one folder. restore() checks the backup
 * first, then calls set_aside(), then copies; this order leaves the save untouched when the backup
 * is refused.
 */
#include "engine/settings/SaveFileRecovery.h"

#include "engine/settings/SettingsError.h"

#include <fmt/format.h>

#include <array>
#include <ctime>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

// The journal belongs to the file it was written for, so it moves with it.
constexpr std::array<const char*, 3> kSaveParts{"", "-wal", "-shm"};

fs::path with_suffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    // Appends to the file name itself; operator/ would add a path component instead.
    result += suffix;
    return result;
}

SettingsError cannot(const fs::path& save, const std::string& what) {
    return SettingsError(SettingsError::Kind::Unusable, fmt::format("the save file {} {}", save.string(), what));
}

}  // namespace

fs::path SaveFileRecovery::backup_of(const fs::path& save) {
    return with_suffix(save, ".bak");
}

// The error_code overload does not throw for a file system error; it counts as no backup.
bool SaveFileRecovery::has_backup(const fs::path& save) {
    std::error_code error;
    return fs::is_regular_file(backup_of(save), error);
}

fs::path SaveFileRecovery::set_aside(const fs::path& save, const std::string& stamp) {
    fs::path aside = with_suffix(save, ".damaged-" + stamp);
    std::error_code error;
    // A second save set aside under the same stamp gets "-2" at its end, the next "-3", so an
    // earlier one is not overwritten.
    for (int n = 2; fs::exists(aside, error); ++n) aside = with_suffix(save, fmt::format(".damaged-{}-{}", stamp, n));
    for (const char* part : kSaveParts) {
        const fs::path from = with_suffix(save, part);
        if (!fs::exists(from, error)) continue;
        // The suffix follows the new name, as in "profile.db.damaged-2026-12-24-133005-wal", so
        // SQLite still finds the journal beside its file.
        fs::rename(from, with_suffix(aside, part), error);
        if (error) throw cannot(save, fmt::format("cannot be moved aside to {} ({})", aside.string(), error.message()));
    }
    return aside;
}

fs::path SaveFileRecovery::restore(const fs::path& save, const std::string& stamp,
                                   const SqliteSettingsStore::ContentCheck& check) {
    const fs::path backup = backup_of(save);
    if (!has_backup(save)) throw cannot(save, fmt::format("cannot be restored: there is no copy {}", backup.string()));
    SqliteSettingsStore::inspect(backup, check);  // a damaged copy is refused by its own name
    // The old journal must leave with the save, or SQLite would find it beside the restored file.
    const fs::path aside = set_aside(save, stamp);
    const fs::path partial = with_suffix(save, ".partial");
    std::error_code error;
    // The backup is copied, not moved, so it remains for another restore. The save's name appears
    // only with the rename, once the copy is whole.
    fs::copy_file(backup, partial, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(partial, save, error);
    if (error) {
        fs::remove(partial, error);
        throw cannot(save, fmt::format("cannot be restored from {} ({}); the damaged file is now {}", backup.string(),
                                       error.message(), aside.string()));
    }
    return aside;
}

std::string SaveFileRecovery::stamp_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp takes 17 characters and a terminator, well within 32.
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d-%H%M%S", &local);
    return text.data();
}

}  // namespace engine
