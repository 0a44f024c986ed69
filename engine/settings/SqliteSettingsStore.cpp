#include "engine/settings/SqliteSettingsStore.h"

#include "engine/settings/SettingsError.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <array>
#include <limits>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefsShape = "prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

struct PrefsColumn {
    const char* name;
    const char* type;
    int not_null;
    int primary_key;
};
constexpr std::array<PrefsColumn, 2> kPrefsColumns{{{"key", "TEXT", 1, 1}, {"value", "", 1, 0}}};

// SQLite keeps the journal of a WAL file beside it under these suffixes.
constexpr std::array<const char*, 2> kJournalSuffixes{"-wal", "-shm"};

// Another program (the sqlite3 tool) may hold the file for a moment; waiting beats losing a save.
constexpr int kBusyTimeoutMs = 1000;

std::string refusal(const fs::path& file, const std::string& problem) {
    return fmt::format("save file {}: {}; the file was left as it is", file.string(), problem);
}

std::string describe(sqlite3* db, int result) {
    const char* detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    switch (result & 0xff) {
        case SQLITE_NOTADB: return "is not a database";
        case SQLITE_CORRUPT: return fmt::format("is damaged ({})", detail);
        case SQLITE_CANTOPEN: return fmt::format("cannot be opened ({})", detail);
        default: return fmt::format("cannot be read ({})", detail);
    }
}

sqlite3_stmt* prepare_or_throw(sqlite3* db, const char* sql, const fs::path& file) {
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (result != SQLITE_OK) throw SettingsError(refusal(file, describe(db, result)));
    return statement;
}

// PRAGMA quick_check catches damage that plain reads of a few keys would miss.
void check_integrity(sqlite3* db, const fs::path& file) {
    sqlite3_stmt* statement = prepare_or_throw(db, "PRAGMA quick_check", file);
    std::string first_problem;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const std::string text = line != nullptr ? line : "";
        if (text != "ok" && first_problem.empty()) first_problem = text;
    }
    const std::string failure = result != SQLITE_DONE ? describe(db, result) : "";
    sqlite3_finalize(statement);
    if (!failure.empty()) throw SettingsError(refusal(file, failure));
    if (!first_problem.empty()) throw SettingsError(refusal(file, "is damaged (" + first_problem + ")"));
}

// A prefs table made by another program would make every read and write of ours mean something else.
void check_prefs_shape(sqlite3* db, const fs::path& file) {
    sqlite3_stmt* statement = prepare_or_throw(db, "PRAGMA table_info(prefs)", file);
    std::size_t columns = 0;
    bool same = true;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (columns < kPrefsColumns.size()) {
            const PrefsColumn& expected = kPrefsColumns[columns];
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
            same = same && name != nullptr && type != nullptr && sqlite3_stricmp(name, expected.name) == 0 &&
                   sqlite3_stricmp(type, expected.type) == 0 &&
                   sqlite3_column_int(statement, 3) == expected.not_null &&
                   sqlite3_column_int(statement, 5) == expected.primary_key;
        }
        ++columns;
    }
    const std::string failure = result != SQLITE_DONE ? describe(db, result) : "";
    sqlite3_finalize(statement);
    if (!failure.empty()) throw SettingsError(refusal(file, failure));
    if (columns != 0 && (columns != kPrefsColumns.size() || !same)) {
        throw SettingsError(refusal(file, fmt::format("has a prefs table of another shape than {}", kPrefsShape)));
    }
}

void exec_or_throw(sqlite3* db, const std::string& sql, const fs::path& file) {
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        throw SettingsError(fmt::format("save file {}: cannot set up ({}: {})", file.string(), sql, sqlite3_errmsg(db)));
    }
}

void use_wal_journal(sqlite3* db, const fs::path& file) {
    sqlite3_stmt* statement = prepare_or_throw(db, "PRAGMA journal_mode=WAL", file);
    const bool wal = sqlite3_step(statement) == SQLITE_ROW &&
                     sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal") == 0;
    sqlite3_finalize(statement);
    // Frames stay whole with the rollback journal too; only their commits get slower.
    if (!wal) spdlog::warn("save file {}: the file system refused the WAL journal; saving is slower", file.string());
}

std::string_view column_text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

void bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Resets the statement when the reading is done, so no read transaction stays open between calls.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementReset() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* statement_;
};

}  // namespace

// Looks up one key; the value stays readable from statement() until the lookup goes out of scope.
class SqliteSettingsStore::ValueLookup {
public:
    ValueLookup(const SqliteSettingsStore& store, std::string_view key)
        : statement_(store.select_value_.get()), reset_(statement_) {
        bind_text(statement_, 1, key);
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) {
            type_ = sqlite3_column_type(statement_, 0);
        } else if (result != SQLITE_DONE) {
            store.log_failure("read", key);
        }
    }

    bool found() const { return type_ != SQLITE_NULL; }
    int type() const { return type_; }
    sqlite3_stmt* statement() const { return statement_; }

private:
    sqlite3_stmt* statement_;
    StatementReset reset_;
    int type_ = SQLITE_NULL;
};

void SqliteSettingsStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

void SqliteSettingsStore::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::open(const fs::path& file) {
    std::error_code error;
    if (fs::exists(file, error)) {
        check_save_file(file);
    } else if (!file.parent_path().empty()) {
        fs::create_directories(file.parent_path(), error);
        if (error) {
            throw SettingsError(fmt::format("save file {}: cannot create its folder ({})", file.string(), error.message()));
        }
    }

    Connection db = connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    use_wal_journal(db.get(), file);
    // NORMAL loses at most the last frames on a power cut, never consistency; the automatic checkpoint
    // stalls a commit for 12-16 ms, so checkpoint() runs at moments that cost no frame instead.
    exec_or_throw(db.get(), "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0", file);
    exec_or_throw(db.get(), fmt::format("CREATE TABLE IF NOT EXISTS {}", kPrefsShape), file);
    return std::unique_ptr<SqliteSettingsStore>(new SqliteSettingsStore(file, std::move(db)));
}

SqliteSettingsStore::Connection SqliteSettingsStore::connect(const fs::path& file, int flags) {
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    Connection db(raw);
    if (result != SQLITE_OK) throw SettingsError(refusal(file, describe(raw, result)));
    return db;
}

// Checks an existing file through a read-only connection, so a damaged save is never written to.
void SqliteSettingsStore::check_save_file(const fs::path& file) {
    std::vector<fs::path> absent_journal;
    for (const char* suffix : kJournalSuffixes) {
        fs::path journal = file;
        journal += suffix;
        std::error_code error;
        if (!fs::exists(journal, error)) absent_journal.push_back(std::move(journal));
    }
    try {
        const Connection db = connect(file, SQLITE_OPEN_READONLY);
        check_integrity(db.get(), file);
        check_prefs_shape(db.get(), file);
    } catch (const SettingsError&) {
        // Even a read-only look at a WAL file creates empty journal files; a refused save keeps only its own.
        for (const fs::path& journal : absent_journal) {
            std::error_code ignored;
            fs::remove(journal, ignored);
        }
        throw;
    }
}

SqliteSettingsStore::SqliteSettingsStore(fs::path file, Connection db)
    : file_(std::move(file)),
      db_(std::move(db)),
      select_value_(prepare("SELECT value FROM prefs WHERE key = ?1")),
      insert_value_(prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value")),
      delete_value_(prepare("DELETE FROM prefs WHERE key = ?1")),
      delete_all_(prepare("DELETE FROM prefs")),
      select_all_(prepare("SELECT key, value FROM prefs ORDER BY key")),
      // IMMEDIATE takes the write lock at the frame's first write, so no other writer can come between.
      begin_(prepare("BEGIN IMMEDIATE")),
      commit_(prepare("COMMIT")),
      rollback_(prepare("ROLLBACK")) {}

SqliteSettingsStore::~SqliteSettingsStore() {
    commit_pending();
    run_checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
}

SqliteSettingsStore::Statement SqliteSettingsStore::prepare(const char* sql) const {
    return Statement(prepare_or_throw(db_.get(), sql, file_));
}

std::optional<int> SqliteSettingsStore::get_int(std::string_view key) {
    const ValueLookup lookup(*this, key);
    if (lookup.type() != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 value = sqlite3_column_int64(lookup.statement(), 0);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> SqliteSettingsStore::get_float(std::string_view key) {
    const ValueLookup lookup(*this, key);
    if (lookup.type() != SQLITE_FLOAT) return std::nullopt;
    return sqlite3_column_double(lookup.statement(), 0);
}

std::optional<std::string> SqliteSettingsStore::get_text(std::string_view key) {
    const ValueLookup lookup(*this, key);
    if (lookup.type() != SQLITE_TEXT) return std::nullopt;
    return std::string(column_text(lookup.statement(), 0));
}

bool SqliteSettingsStore::has_key(std::string_view key) {
    return ValueLookup(*this, key).found();
}

void SqliteSettingsStore::set_int(std::string_view key, int value) {
    bind_text(insert_value_.get(), 1, key);
    sqlite3_bind_int64(insert_value_.get(), 2, value);
    run_write(insert_value_.get(), "save", key);
}

void SqliteSettingsStore::set_float(std::string_view key, double value) {
    bind_text(insert_value_.get(), 1, key);
    sqlite3_bind_double(insert_value_.get(), 2, value);
    run_write(insert_value_.get(), "save", key);
}

void SqliteSettingsStore::set_text(std::string_view key, std::string_view value) {
    bind_text(insert_value_.get(), 1, key);
    bind_text(insert_value_.get(), 2, value);
    run_write(insert_value_.get(), "save", key);
}

void SqliteSettingsStore::delete_key(std::string_view key) {
    bind_text(delete_value_.get(), 1, key);
    run_write(delete_value_.get(), "delete", key);
}

void SqliteSettingsStore::clear() {
    run_write(delete_all_.get(), "clear", "every key");
}

std::vector<SettingEntry> SqliteSettingsStore::all() {
    sqlite3_stmt* statement = select_all_.get();
    const StatementReset reset(statement);
    std::vector<SettingEntry> entries;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        SettingEntry entry{std::string(column_text(statement, 0)), std::int64_t{0}};
        switch (sqlite3_column_type(statement, 1)) {
            case SQLITE_INTEGER: entry.value = std::int64_t{sqlite3_column_int64(statement, 1)}; break;
            case SQLITE_FLOAT: entry.value = sqlite3_column_double(statement, 1); break;
            default: entry.value = std::string(column_text(statement, 1)); break;  // text, or a blob another tool wrote
        }
        entries.push_back(std::move(entry));
    }
    if (result != SQLITE_DONE) log_failure("list", "every key");
    return entries;
}

void SqliteSettingsStore::begin_frame() {
    in_frame_ = true;
}

void SqliteSettingsStore::end_frame() {
    commit_pending();
    in_frame_ = false;
    if (checkpoint_due_) {
        checkpoint_due_ = false;
        run_checkpoint(SQLITE_CHECKPOINT_PASSIVE);
    }
}

void SqliteSettingsStore::checkpoint() {
    // A connection in the middle of a frame's transaction cannot checkpoint; do it right after the commit.
    if (sqlite3_get_autocommit(db_.get()) == 0) {
        checkpoint_due_ = true;
        return;
    }
    run_checkpoint(SQLITE_CHECKPOINT_PASSIVE);
}

void SqliteSettingsStore::flush() {
    commit_pending();
    run_checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
}

void SqliteSettingsStore::run_write(sqlite3_stmt* statement, const char* action, std::string_view key) {
    const StatementReset reset(statement);
    // One transaction per frame: a purchase changes coins, price and board together, and a kill between
    // separate commits would leave a creature paid for and never placed.
    if (in_frame_ && sqlite3_get_autocommit(db_.get()) != 0) {
        const StatementReset begin_reset(begin_.get());
        if (sqlite3_step(begin_.get()) != SQLITE_DONE) log_failure("start the frame's transaction for", key);
    }
    if (sqlite3_step(statement) != SQLITE_DONE) log_failure(action, key);
}

void SqliteSettingsStore::commit_pending() {
    if (sqlite3_get_autocommit(db_.get()) != 0) return;
    const StatementReset reset(commit_.get());
    if (sqlite3_step(commit_.get()) == SQLITE_DONE) return;
    spdlog::error("save file {}: the frame's writes are lost, commit failed: {}", file_.string(), sqlite3_errmsg(db_.get()));
    const StatementReset rollback_reset(rollback_.get());
    sqlite3_step(rollback_.get());
}

void SqliteSettingsStore::run_checkpoint(int mode) {
    const int result = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, mode, nullptr, nullptr);
    if (result != SQLITE_OK) {
        spdlog::warn("save file {}: checkpoint not done: {}", file_.string(), sqlite3_errmsg(db_.get()));
    }
}

void SqliteSettingsStore::log_failure(const char* action, std::string_view key) const {
    spdlog::error("save file {}: cannot {} '{}': {}", file_.string(), action, key, sqlite3_errmsg(db_.get()));
}

}  // namespace engine
