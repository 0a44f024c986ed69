#include "engine/settings/SqliteSettingsStore.h"

#include "engine/core/LoggingThread.h"
#include "engine/settings/SaveFileRecovery.h"
#include "engine/settings/SettingsError.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <array>
#include <cmath>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <unistd.h>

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
// How often the store's thread tries a checkpoint that finds the journal's index busy.
constexpr int kFoldAttempts = 5;

using Kind = SettingsError::Kind;

SettingsError refusal(const fs::path& file, const std::string& problem, Kind kind = Kind::Damaged) {
    return SettingsError(kind, fmt::format("the save file {} {}", file.string(), problem));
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

// Only a file whose content is wrong is damaged; a failing disk or a file that cannot be opened is no reason
// to offer the player a restore or a new profile.
Kind kind_of(int result) {
    const int code = result & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Kind::Damaged : Kind::Unusable;
}

sqlite3_stmt* prepare_or_throw(sqlite3* db, const char* sql, const fs::path& file) {
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (result != SQLITE_OK) throw refusal(file, describe(db, result), kind_of(result));
    return statement;
}

std::string last_line(const std::string& text) {
    const auto end = text.find_last_not_of('\n');
    const auto start = text.find_last_of('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end == std::string::npos ? 0 : end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// PRAGMA quick_check catches damage that plain reads of a few keys would miss.
void check_integrity(sqlite3* db, const fs::path& file) {
    sqlite3_stmt* statement = prepare_or_throw(db, "PRAGMA quick_check", file);
    std::string first_problem;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const std::string text = line != nullptr ? line : "";
        // One line says enough; a damaged page can fill screens with the same complaint.
        if (text != "ok" && first_problem.empty()) first_problem = last_line(text);
    }
    const std::string failure = result != SQLITE_DONE ? describe(db, result) : "";
    sqlite3_finalize(statement);
    if (!failure.empty()) throw refusal(file, failure, kind_of(result));
    if (!first_problem.empty()) throw refusal(file, "is damaged (" + first_problem + ")");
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
    if (!failure.empty()) throw refusal(file, failure, kind_of(result));
    if (columns != 0 && (columns != kPrefsColumns.size() || !same)) {
        throw refusal(file, fmt::format("has a prefs table of another shape than {}", kPrefsShape));
    }
}

// One number from a pragma such as application_id.
int pragma_number(sqlite3* db, const char* pragma, const fs::path& file) {
    sqlite3_stmt* statement = prepare_or_throw(db, pragma, file);
    const int result = sqlite3_step(statement);
    const int value = result == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    const std::string failure = result != SQLITE_ROW ? describe(db, result) : "";
    sqlite3_finalize(statement);
    if (!failure.empty()) throw refusal(file, failure, kind_of(result));
    return value;
}

// The names of everything the schema holds besides SQLite's own objects and the prefs key index.
std::vector<std::string> schema_objects(sqlite3* db, const fs::path& file) {
    sqlite3_stmt* statement = prepare_or_throw(
        db, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name", file);
    std::vector<std::string> names;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    const std::string failure = result != SQLITE_DONE ? describe(db, result) : "";
    sqlite3_finalize(statement);
    if (!failure.empty()) throw refusal(file, failure, kind_of(result));
    return names;
}

// A save carries our marks, or is an unmarked save from before the marks (exactly our prefs table), or is empty.
// Anything else is another program's database: playing it would add our table to someone else's file.
void check_marks(sqlite3* db, const fs::path& file) {
    const int application_id = pragma_number(db, "PRAGMA application_id", file);
    const std::vector<std::string> objects = schema_objects(db, file);
    const bool only_prefs = objects == std::vector<std::string>{"prefs"};
    if (application_id == SqliteSettingsStore::kApplicationId) {
        const int version = pragma_number(db, "PRAGMA user_version", file);
        if (version > SqliteSettingsStore::kSchemaVersion) {
            throw refusal(file, fmt::format("was saved by a newer version of the game (save layout {}, this game "
                                            "reads up to {})", version, SqliteSettingsStore::kSchemaVersion));
        }
        if (!only_prefs) throw refusal(file, "is damaged (its prefs table is missing or joined by others)");
        return;
    }
    if (application_id != 0) {
        throw refusal(file, fmt::format("is not a Mergefront save (it belongs to another program, application id "
                                        "{:#x})", static_cast<unsigned>(application_id)));
    }
    if (!objects.empty() && !only_prefs) {
        throw refusal(file, fmt::format("is not a Mergefront save (it holds {})", fmt::join(objects, ", ")));
    }
}

void exec_or_throw(sqlite3* db, const std::string& sql, const fs::path& file) {
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        throw refusal(file, fmt::format("cannot be set up ({}: {})", sql, sqlite3_errmsg(db)), Kind::Unusable);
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

// Copies the save, as committed, to its last good copy (written whole, then renamed into place).
bool copy_to_backup(sqlite3* save, const fs::path& file) {
    const fs::path target = SaveFileRecovery::backup_of(file);
    fs::path partial = target;
    partial += ".partial";
    std::error_code error;
    fs::remove(partial, error);  // left by a process killed while copying
    std::string failure;
    {
        sqlite3* copy = nullptr;
        const int opened = sqlite3_open_v2(partial.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_backup* backup = opened == SQLITE_OK ? sqlite3_backup_init(copy, "main", save, "main") : nullptr;
        bool ok = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        if (backup != nullptr) ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
        // A copy in the plain journal mode is one self-contained file, read without journal files beside it.
        ok = ok && sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok) failure = sqlite3_errmsg(copy);
        sqlite3_close(copy);
    }
    // Renamed into place only once whole, so a kill while copying leaves the previous copy as it was.
    if (failure.empty()) {
        fs::rename(partial, target, error);
        if (error) failure = error.message();
    }
    if (failure.empty()) return true;
    spdlog::warn("save file {}: cannot write its copy {}: {}", file.string(), target.string(), failure);
    fs::remove(partial, error);
    return false;
}

// Copies the journal's committed pages into the file; TRUNCATE also waits for other connections and empties it.
void fold_journal(sqlite3* db, const fs::path& file, int mode) {
    if (sqlite3_wal_checkpoint_v2(db, nullptr, mode, nullptr, nullptr) != SQLITE_OK) {
        spdlog::warn("save file {}: checkpoint not done: {}", file.string(), sqlite3_errmsg(db));
    }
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
            answered_ = false;
            store.log_failure("read", key);
        }
    }

    // The database answered, with a value or with none (a failed read is not kept).
    bool answered() const { return answered_; }
    bool found() const { return type_ != SQLITE_NULL; }
    int type() const { return type_; }
    sqlite3_stmt* statement() const { return statement_; }

private:
    sqlite3_stmt* statement_;
    StatementReset reset_;
    int type_ = SQLITE_NULL;
    bool answered_ = true;
};

void SqliteSettingsStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

void SqliteSettingsStore::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// The store's own thread, with a connection of its own: it folds the journal into the save file, which a WAL
// file allows while another connection commits, and copies the save to its last good copy at start, so
// neither the first frame nor any later one waits for those copies and their disk syncs. A process killed
// in the middle loses nothing: SQLite picks a checkpoint up again from the journal, and the copy is renamed
// into place only once whole.
//
// Between checkpoints it also holds a read on the journal's end, on a third connection. A commit that finds
// the journal wholly folded in and nobody reading it starts it again from its beginning, and that commit
// waits for a disk sync of the new journal header (6 to 16 ms): with the read held, the frame thread's
// commits append instead. A journal past kCheckpointPages is started again here, by a commit of this thread's
// own made while the frame thread's commits wait for the next frame (one such commit in about 4 MB of saves),
// and cut back to kJournalSizeLimit.
class SqliteSettingsStore::Worker {
public:
    // `keep_copy`: copy the save as it is now (a read begun here holds it) to its last good copy. `commits`:
    // the lock every commit of the frame thread holds.
    Worker(const fs::path& file, bool keep_copy, std::mutex& commits)
        : file_(file),
          db_(open_journal(file, keep_copy)),
          reader_(connect(file, SQLITE_OPEN_READWRITE)),
          commits_(commits),
          copy_asked_(keep_copy),
          thread_(start_logging_thread([this] { run(); })) {}

    // Does what is still asked for, then stops.
    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Cheap enough for the frame thread: asking again before the checkpoint has started asks once.
    void request_checkpoint() {
        {
            const std::lock_guard lock(mutex_);
            checkpoint_asked_ = true;
        }
        wake_.notify_one();
    }

    // Called on the frame thread after each of its commits, with the journal's length in pages.
    void committed(int journal_pages) {
        journal_pages_.store(journal_pages);
        commits_since_hold_.fetch_add(1);
        if (journal_pages >= kCheckpointPages) request_checkpoint();
    }

    // Waits for what is asked; `let_go`: and for the read on the journal to end, so that another connection
    // may empty the journal.
    void wait_until_idle(bool let_go) {
        std::unique_lock lock(mutex_);
        if (let_go) {
            release_asked_ = true;
            wake_.notify_one();
        }
        idle_.wait(lock, [this] { return !release_asked_ && !checkpoint_asked_ && !copy_asked_ && !running_; });
    }

private:
    // A connection finds the journal with its first read; until then a checkpoint through it does nothing.
    static Connection open_journal(const fs::path& file, bool hold_read) {
        Connection db = connect(file, SQLITE_OPEN_READWRITE);
        // Its commit that starts the journal again saves as the game's do, and cuts the journal file back.
        exec_or_throw(db.get(), fmt::format("PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0; PRAGMA journal_size_limit={}",
                                            kJournalSizeLimit),
                      file);
        exec_or_throw(db.get(), hold_read ? "BEGIN; SELECT count(*) FROM sqlite_master" : "SELECT count(*) FROM sqlite_master",
                      file);
        return db;
    }

    void run() {
        sqlite3_wal_hook(db_.get(), &Worker::own_commit, this);
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return checkpoint_asked_ || copy_asked_ || release_asked_ || stopping_; });
            if (!checkpoint_asked_ && !copy_asked_ && !release_asked_) {
                end_hold();
                return;
            }
            const bool copy = std::exchange(copy_asked_, false);
            const bool checkpoint = std::exchange(checkpoint_asked_, false);
            const bool release = std::exchange(release_asked_, false);
            running_ = true;
            lock.unlock();
            if (copy) {
                copy_to_backup(db_.get(), file_);
                sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr);  // ends the read that held the copy
            }
            if (checkpoint) {
                if (release) {
                    end_hold();
                } else if (commits_since_hold_.exchange(0) > 0) {
                    // Held before the checkpoint, while part of the journal is still to fold in: a read begun
                    // on a journal wholly folded in reads the file alone and holds nothing.
                    end_hold();
                    hold_journal_end();
                }
                // PASSIVE copies what is committed and waits for no one: a frame committing meanwhile goes on.
                const bool folded = fold_passively();
                if (folded && !release && journal_pages_.load() >= next_restart_pages_) start_journal_again();
            }
            if (release) end_hold();
            lock.lock();
            running_ = false;
            idle_.notify_all();
        }
    }

    // True when the whole journal is in the file. A checkpoint finds the journal's index busy for a moment
    // while a commit rewrites its header; it is tried again then, rather than left for the next scene load.
    bool fold_passively() {
        for (int attempt = 1;; ++attempt) {
            int pages = 0, folded = 0;
            const int result = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, &folded);
            if (result == SQLITE_OK) return folded == pages;
            if (result != SQLITE_BUSY || attempt == kFoldAttempts) {
                spdlog::warn("save file {}: checkpoint not done: {}", file_.string(), sqlite3_errmsg(db_.get()));
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Called by SQLite after this thread's own commit, with the journal's length in pages.
    static int own_commit(void* worker, sqlite3*, const char*, int pages) {
        static_cast<Worker*>(worker)->journal_pages_.store(pages);
        return SQLITE_OK;
    }

    // The frame thread's commits wait for the next frame meanwhile, so this thread's commit is the first on
    // the journal wholly folded in: it starts the journal again, and this thread, not a frame, waits for the
    // new header's disk sync. Another program reading the file at the journal's end keeps it from starting
    // again: it is tried again once the journal has grown by another eighth of kCheckpointPages.
    void start_journal_again() {
        const std::lock_guard commits(commits_);
        end_hold();
        // What the frame thread committed since the read was taken.
        if (fold_passively()) {
            // Rewriting a mark with its own value changes no setting, but it is a commit.
            const std::string rewrite = fmt::format("BEGIN IMMEDIATE; PRAGMA user_version={}; COMMIT", kSchemaVersion);
            if (sqlite3_exec(db_.get(), rewrite.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                spdlog::warn("save file {}: the journal was not started again: {}", file_.string(), sqlite3_errmsg(db_.get()));
                sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            }
            // Still long: someone reads at its end. Not tried again at every commit of the frame thread's.
            const int pages = journal_pages_.load();
            next_restart_pages_ = pages < kCheckpointPages ? kCheckpointPages : pages + kCheckpointPages / 8;
        }
        // No commit of the frame thread's can come in between: the read taken now holds the journal's new end.
        commits_since_hold_.store(0);
        hold_journal_end();
    }

    // On a connection of its own: one in the middle of a read may not checkpoint.
    void hold_journal_end() {
        holding_ = sqlite3_exec(reader_.get(), "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!holding_) sqlite3_exec(reader_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

    void end_hold() {
        if (std::exchange(holding_, false)) sqlite3_exec(reader_.get(), "COMMIT", nullptr, nullptr, nullptr);
    }

    const fs::path file_;
    Connection db_;
    Connection reader_;     // holds the journal's end
    std::mutex& commits_;
    bool holding_ = false;  // a read is open on reader_
    int next_restart_pages_ = kCheckpointPages;  // the journal's length from which it is started again
    std::atomic<int> journal_pages_{0};
    std::atomic<int> commits_since_hold_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool copy_asked_;
    bool checkpoint_asked_ = false;
    bool release_asked_ = false;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything it uses is in place
};

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::open(const fs::path& file, const ContentCheck& check) {
    std::error_code error;
    const bool existed = fs::exists(file, error);
    if (existed) {
        check_writable(file);
        check_save_file(file, check);
    } else if (!file.parent_path().empty()) {
        fs::create_directories(file.parent_path(), error);
        if (error) {
            throw refusal(file, fmt::format("cannot be made: its folder cannot be created ({})", error.message()),
                          Kind::Unusable);
        }
        check_writable(file);
    }

    Connection db = connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    set_up_for_saving(db.get(), file);
    auto store = std::unique_ptr<SqliteSettingsStore>(new SqliteSettingsStore(file, std::move(db)));
    store->worker_ = std::make_unique<Worker>(file, existed, store->commits_);
    sqlite3_wal_hook(store->db_.get(), &SqliteSettingsStore::journal_grew, store->worker_.get());
    return store;
}

void SqliteSettingsStore::inspect(const fs::path& file, const ContentCheck& check) {
    check_save_file(file, check);
}

SqliteSettingsStore::Connection SqliteSettingsStore::connect(const fs::path& file, int flags) {
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    Connection db(raw);
    if (result != SQLITE_OK) throw refusal(file, describe(raw, result), kind_of(result));
    return db;
}

// A save we cannot write would be played and never saved; SQLite would open it read-only without a word.
void SqliteSettingsStore::check_writable(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code error;
    const bool is_file = fs::is_regular_file(file, error);
    if (is_file && ::access(file.c_str(), R_OK | W_OK) != 0) {
        throw refusal(file, "cannot be written: permission denied (give your user read and write permission on it, "
                      "or play with another --profile folder)", Kind::Unwritable);
    }
    // The journal beside the save is created in its folder.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        throw refusal(file, fmt::format("cannot be written: permission denied on its folder {} (give your user write "
                                        "permission on it, or play with another --profile folder)", folder.string()),
                      Kind::Unwritable);
    }
}

// Checks an existing file through a read-only connection, so a damaged save is never written to. The journal
// beside the file is read too: a stale one copied from another save shows up here as damage or a foreign file.
void SqliteSettingsStore::check_save_file(const fs::path& file, const ContentCheck& check) {
    std::vector<fs::path> absent_journal;
    for (const char* suffix : kJournalSuffixes) {
        fs::path journal = file;
        journal += suffix;
        std::error_code error;
        if (!fs::exists(journal, error)) absent_journal.push_back(std::move(journal));
    }
    try {
        Connection db = connect(file, SQLITE_OPEN_READONLY);
        check_integrity(db.get(), file);
        check_marks(db.get(), file);
        check_prefs_shape(db.get(), file);
        if (check && !schema_objects(db.get(), file).empty()) {
            SqliteSettingsStore save(file, std::move(db));
            if (const auto problem = check(save)) throw refusal(file, "is damaged (" + *problem + ")");
        }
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
      rollback_(prepare("ROLLBACK")),
      data_version_(prepare("PRAGMA data_version")),
      index_watch_(file_) {}

// Marks a new or old save as ours, and proves the file takes writes before the game relies on it.
void SqliteSettingsStore::set_up_for_saving(sqlite3* db, const fs::path& file) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        throw refusal(file, "cannot be written: permission denied (give your user write permission on it)",
                      Kind::Unwritable);
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    use_wal_journal(db, file);
    // NORMAL loses at most the last frames on a power cut, never consistency; the automatic checkpoint
    // stalls a commit for 12-16 ms, so the store's own thread checkpoints instead (journal_grew).
    exec_or_throw(db, fmt::format("PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0; PRAGMA journal_size_limit={}",
                                  kJournalSizeLimit),
                  file);
    const int result = sqlite3_exec(
        db,
        fmt::format("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS {}; PRAGMA application_id={}; PRAGMA user_version={}; "
                    "COMMIT",
                    kPrefsShape, kApplicationId, kSchemaVersion)
            .c_str(),
        nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        const std::string detail = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        const int code = result & 0xff;
        if (code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_CANTOPEN) {
            throw refusal(file, fmt::format("cannot be written: permission denied ({})", detail), Kind::Unwritable);
        }
        throw refusal(file, fmt::format("cannot be written ({})", detail), Kind::Unusable);
    }
}

SqliteSettingsStore::~SqliteSettingsStore() {
    // A read-only look (inspect) has nothing to save and must not touch the file.
    if (sqlite3_db_readonly(db_.get(), "main") == 1) return;
    commit_pending(true);
    sqlite3_wal_hook(db_.get(), nullptr, nullptr);
    worker_.reset();
    fold_journal(db_.get(), file_, SQLITE_CHECKPOINT_TRUNCATE);
    if (commit_failing_) {
        spdlog::error("save file {}: the last writes to {} keys could not be saved", file_.string(), unsaved_.size());
    } else if (!copy_to_backup(db_.get(), file_)) {
        spdlog::warn("save file {}: the copy beside it could not be refreshed", file_.string());
    }
}

SqliteSettingsStore::Statement SqliteSettingsStore::prepare(const char* sql) const {
    return Statement(prepare_or_throw(db_.get(), sql, file_));
}

SqliteSettingsStore::Found SqliteSettingsStore::read(std::string_view key) {
    if (has_unsaved()) {
        if (const auto unsaved = unsaved_.find(key); unsaved != unsaved_.end()) return unsaved->second;
        if (cleared_) return {SQLITE_NULL, std::int64_t{0}};
    }
    if (in_frame_) {
        if (const auto kept = known_.find(key); kept != known_.end()) return kept->second;
    }
    const ValueLookup lookup(*this, key);
    Found found{lookup.type(), std::int64_t{0}};
    sqlite3_stmt* statement = lookup.statement();
    switch (lookup.type()) {
        case SQLITE_INTEGER: found.value = std::int64_t{sqlite3_column_int64(statement, 0)}; break;
        case SQLITE_FLOAT: found.value = sqlite3_column_double(statement, 0); break;
        case SQLITE_TEXT: found.value = std::string(column_text(statement, 0)); break;
        default: break;  // absent, or a blob another tool wrote: only its type matters
    }
    if (in_frame_ && lookup.answered()) known_.emplace(std::string(key), found);
    return found;
}

std::optional<int> SqliteSettingsStore::get_int(std::string_view key) {
    const Found found = read(key);
    if (found.type != SQLITE_INTEGER) return std::nullopt;
    const std::int64_t value = std::get<std::int64_t>(found.value);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> SqliteSettingsStore::get_float(std::string_view key) {
    const Found found = read(key);
    if (found.type != SQLITE_FLOAT) return std::nullopt;
    return std::get<double>(found.value);
}

std::optional<std::string> SqliteSettingsStore::get_text(std::string_view key) {
    Found found = read(key);
    if (found.type != SQLITE_TEXT) return std::nullopt;
    return std::get<std::string>(std::move(found.value));
}

bool SqliteSettingsStore::has_key(std::string_view key) { return read(key).type != SQLITE_NULL; }

void SqliteSettingsStore::set_int(std::string_view key, int value) {
    write(key, {SQLITE_INTEGER, std::int64_t{value}});
}

void SqliteSettingsStore::set_float(std::string_view key, double value) {
    // The file cannot hold a NaN (SQLite stores it as no value): refused now, as the commit would, so that
    // no read sees it meanwhile and the key keeps what it held.
    if (std::isnan(value)) {
        log_failure("save", key);
        return;
    }
    write(key, {SQLITE_FLOAT, value});
}

void SqliteSettingsStore::set_text(std::string_view key, std::string_view value) {
    write(key, {SQLITE_TEXT, std::string(value)});
}

void SqliteSettingsStore::delete_key(std::string_view key) {
    write(key, {SQLITE_NULL, std::int64_t{0}});
}

void SqliteSettingsStore::clear() {
    forget_reads();
    unsaved_.clear();
    cleared_ = true;
    if (!in_frame_) commit_pending(true);
}

std::vector<SettingEntry> SqliteSettingsStore::all() {
    // Sorted by key in byte order, as SQLite sorts text; the writes not yet in the file go over what it holds.
    std::map<std::string, SettingValue> entries;
    if (!cleared_) {
        sqlite3_stmt* statement = select_all_.get();
        const StatementReset reset(statement);
        int result = SQLITE_OK;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            SettingValue& value = entries[std::string(column_text(statement, 0))];
            switch (sqlite3_column_type(statement, 1)) {
                case SQLITE_INTEGER: value = std::int64_t{sqlite3_column_int64(statement, 1)}; break;
                case SQLITE_FLOAT: value = sqlite3_column_double(statement, 1); break;
                default: value = std::string(column_text(statement, 1)); break;  // text, or a blob another tool wrote
            }
        }
        if (result != SQLITE_DONE) log_failure("list", "every key");
    }
    for (const auto& [key, found] : unsaved_) {
        if (found.type == SQLITE_NULL) entries.erase(key);
        else entries.insert_or_assign(key, found.value);
    }
    std::vector<SettingEntry> listed;
    listed.reserve(entries.size());
    for (auto& [key, value] : entries) listed.push_back({key, std::move(value)});
    return listed;
}

void SqliteSettingsStore::begin_frame() {
    in_frame_ = true;
    // Another program (the sqlite3 tool) may have changed the file since the last frame. Most frames
    // commit nothing, and nobody else writes: the journal's index then says so without a lock.
    if (index_watch_.unchanged()) return;
    const StatementReset reset(data_version_.get());
    const std::int64_t version =
        sqlite3_step(data_version_.get()) == SQLITE_ROW ? sqlite3_column_int64(data_version_.get(), 0) : -1;
    if (version == -1 || version != known_data_version_) forget_reads();
    known_data_version_ = version;
}

void SqliteSettingsStore::end_frame() {
    commit_pending(false);
    in_frame_ = false;
    if (checkpoint_due_) {
        checkpoint_due_ = false;
        checkpoint();
    }
}

void SqliteSettingsStore::checkpoint() {
    // Asked in the middle of a frame, the checkpoint is for that frame too: it is asked for right after the commit.
    if (in_frame_) {
        checkpoint_due_ = true;
        return;
    }
    if (worker_) worker_->request_checkpoint();
}

void SqliteSettingsStore::wait_for_background_work() {
    if (worker_) worker_->wait_until_idle(false);
}

void SqliteSettingsStore::flush() {
    commit_pending(true);
    if (commit_failing_) return;
    if (worker_) worker_->wait_until_idle(true);
    fold_journal(db_.get(), file_, SQLITE_CHECKPOINT_TRUNCATE);
}

// One transaction per frame: a purchase changes coins, price and board together, and a kill between
// separate commits would leave a creature paid for and never placed.
void SqliteSettingsStore::write(std::string_view key, Found left) {
    if (const auto kept = known_.find(key); kept != known_.end()) known_.erase(kept);
    if (const auto unsaved = unsaved_.find(key); unsaved != unsaved_.end()) {
        unsaved->second = std::move(left);
    } else {
        unsaved_.emplace(std::string(key), std::move(left));
    }
    if (!in_frame_) commit_pending(true);
}

bool SqliteSettingsStore::apply(const std::string& key, const Found& left) {
    sqlite3_stmt* statement = left.type == SQLITE_NULL ? delete_value_.get() : insert_value_.get();
    bind_text(statement, 1, key);
    if (left.type != SQLITE_NULL) {
        std::visit(
            [statement](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::int64_t>) sqlite3_bind_int64(statement, 2, value);
                else if constexpr (std::is_same_v<T, double>) sqlite3_bind_double(statement, 2, value);
                else bind_text(statement, 2, value);
            },
            left.value);
    }
    const StatementReset reset(statement);
    return sqlite3_step(statement) == SQLITE_DONE;
}

void SqliteSettingsStore::commit_pending(bool wait) {
    if (!has_unsaved()) return;
    std::unique_lock commits(commits_, std::defer_lock);
    if (wait) {
        commits.lock();
    } else if (!commits.try_lock()) {
        return;  // the store's thread is starting the journal again: these writes go with the next frame's
    }
    bool refused = false;
    if (commit_unsaved(refused)) {
        if (commit_failing_) spdlog::info("save file {}: saving works again", file_.string());
        // The file now holds what the writes left: the next frames read it from here, as if read from the file.
        if (refused) {
            forget_reads();
        } else {
            for (auto& [key, found] : unsaved_) known_.insert_or_assign(key, std::move(found));
        }
        unsaved_.clear();
        cleared_ = false;
        commit_failing_ = false;
        return;
    }
    // Said once per streak of failures, not once a frame.
    if (!commit_failing_) {
        spdlog::error("save file {}: cannot save ({}); the writes are kept and saved with the next frame that can be",
                      file_.string(), sqlite3_errmsg(db_.get()));
    }
    commit_failing_ = true;
    if (sqlite3_get_autocommit(db_.get()) == 0) {
        const StatementReset reset(rollback_.get());
        sqlite3_step(rollback_.get());
    }
}

// Only what the writes leave is written: frames that met the journal starting again, or a full disk, may have
// left many writes of the same keys.
bool SqliteSettingsStore::commit_unsaved(bool& refused) {
    {
        const StatementReset reset(begin_.get());
        if (sqlite3_step(begin_.get()) != SQLITE_DONE) return false;
    }
    if (cleared_) {
        const StatementReset reset(delete_all_.get());
        if (sqlite3_step(delete_all_.get()) != SQLITE_DONE) return false;
    }
    for (const auto& [key, left] : unsaved_) {
        if (apply(key, left)) continue;
        // A full disk may have rolled the whole transaction back; a write the database refuses on its own
        // (a NaN, which SQLite stores as no value) is left out, as it would be at any other time.
        if (sqlite3_get_autocommit(db_.get()) != 0) return false;
        log_failure("save", key);
        refused = true;
    }
    const StatementReset reset(commit_.get());
    return sqlite3_step(commit_.get()) == SQLITE_DONE;
}

// Called by SQLite after each commit on the frame thread, with the journal's length in pages.
int SqliteSettingsStore::journal_grew(void* worker, sqlite3*, const char*, int pages) {
    static_cast<Worker*>(worker)->committed(pages);
    return SQLITE_OK;
}

void SqliteSettingsStore::log_failure(const char* action, std::string_view key) const {
    spdlog::error("save file {}: cannot {} '{}': {}", file_.string(), action, key, sqlite3_errmsg(db_.get()));
}

}  // namespace engine
