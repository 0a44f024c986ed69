#pragma once

#include "engine/settings/JournalIndexWatch.h"
#include "engine/settings/SettingsStore.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Stored settings in one SQLite file, table prefs(key, value), readable with the sqlite3 tool.
// The writes of a frame are kept in memory, where reads see them at once, and written to the database together
// in one transaction at the frame's end. A read made during a frame is kept until that key is written, or until
// another program changes the file (seen at the next frame's start): the daily tasks' badge reads dozens of
// keys every frame, and each read of the file would take and drop its locks.
class SqliteSettingsStore final : public SettingsStore {
public:
    // Marks in the file's header that say the database is one of our saves, and which layout it has.
    static constexpr int kApplicationId = 0x4D524746;  // "MRGF"
    static constexpr int kSchemaVersion = 1;

    // Looks at the content of a save that passed the file checks (read only); returns what is wrong, if anything.
    using ContentCheck = std::function<std::optional<std::string>(SettingsStore& save)>;

    // Opens the save file, creating it and its folder when missing, and marks it as ours. Throws SettingsError,
    // leaving the file untouched, when it cannot be opened, is not a database, is damaged, is another
    // program's, fails `check`, or cannot be written. A file that passes is copied, as it was opened, to its
    // last good copy beside it, on the store's own thread.
    static std::unique_ptr<SqliteSettingsStore> open(const std::filesystem::path& file, const ContentCheck& check = {});

    // Runs the checks of open() on a file without changing it: throws SettingsError when open() would refuse it.
    static void inspect(const std::filesystem::path& file, const ContentCheck& check = {});

    // A journal longer than this many pages is folded into the file without being asked (SQLite's own
    // automatic checkpoint would fold it too, but inside the commit that crossed the line, stalling a frame),
    // and then started again from its beginning by the store's own thread.
    static constexpr int kCheckpointPages = 1000;
    // What is left of the journal file on disk once it starts again after a checkpoint: one that grew while
    // another program held the file is cut back to this.
    static constexpr int kJournalSizeLimit = 4 * 1024 * 1024;

    // Saves what is pending, folds the journal into the file and refreshes the last good copy.
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    std::optional<int> get_int(std::string_view key) override;
    std::optional<double> get_float(std::string_view key) override;
    std::optional<std::string> get_text(std::string_view key) override;
    bool has_key(std::string_view key) override;

    void set_int(std::string_view key, int value) override;
    void set_float(std::string_view key, double value) override;
    void set_text(std::string_view key, std::string_view value) override;
    void delete_key(std::string_view key) override;
    void clear() override;

    std::vector<SettingEntry> all() override;

    void begin_frame() override;
    void end_frame() override;
    // Asks for the journal to be folded into the file on the store's own thread, through a connection of its
    // own, and returns at once; a frame's open transaction is committed first.
    void checkpoint() override;
    // Blocks until the store's own thread has done everything asked of it (checkpoints, the copy at start).
    void wait_for_background_work();
    void flush() override;
    bool commit_failing() const override { return commit_failing_; }

    const std::filesystem::path& file() const { return file_; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;
    class ValueLookup;
    // What a read of one key found: its SQLite type (SQLITE_NULL when the key is absent) and its value.
    struct Found {
        int type;
        SettingValue value;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    class Worker;

    static Connection connect(const std::filesystem::path& file, int flags);
    static void check_save_file(const std::filesystem::path& file, const ContentCheck& check);
    static void check_writable(const std::filesystem::path& file);
    SqliteSettingsStore(std::filesystem::path file, Connection db);
    static void set_up_for_saving(sqlite3* db, const std::filesystem::path& file);

    Statement prepare(const char* sql) const;
    Found read(std::string_view key);
    // Forgets the reads kept when the file changed in a way other than one write of one key.
    void forget_reads() { known_.clear(); }
    // Keeps what a write leaves in `key` (SQLITE_NULL: deleted) until a commit holding it succeeds.
    void write(std::string_view key, Found left);
    // Writes what is left in one key in the open transaction; false when the database refused it.
    bool apply(const std::string& key, const Found& left);
    bool has_unsaved() const { return cleared_ || !unsaved_.empty(); }
    // Commits what the writes not yet committed leave, in one transaction. `wait`: for the store's thread,
    // should it be starting the journal again; otherwise the writes stay pending and go with the next frame's.
    void commit_pending(bool wait);
    // One transaction writing what the writes not yet committed leave; false when it could not be committed.
    // `refused`: set when the database refused one of them, which is left out.
    bool commit_unsaved(bool& refused);
    static int journal_grew(void* worker, sqlite3* db, const char* database, int pages);
    void log_failure(const char* action, std::string_view key) const;

    std::filesystem::path file_;
    Connection db_;  // declared before the statements, so it is closed after they are finalized
    Statement select_value_;
    Statement insert_value_;
    Statement delete_value_;
    Statement delete_all_;
    Statement select_all_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement data_version_;
    // Held by each commit, and by the store's thread while it starts the journal again (its own commit, which
    // waits for a disk sync): a frame's commit that finds it taken leaves its writes for the next frame's.
    std::mutex commits_;
    std::unique_ptr<Worker> worker_;  // none on a read-only look at a save
    bool in_frame_ = false;
    bool checkpoint_due_ = false;
    // What the writes since the last successful commit leave in each key they name (SQLITE_NULL: deleted), and
    // whether a clear is among them (a key they do not name then reads as absent): reads see the writes before
    // the file does. A failed commit is rolled back in the file, so they are written again in the next
    // transaction, and the file only ever holds whole frames, in order.
    std::unordered_map<std::string, Found, KeyHash, std::equal_to<>> unsaved_;
    bool cleared_ = false;
    bool commit_failing_ = false;
    // Reads kept during frames, and the file's change count they were read at (PRAGMA data_version, which
    // moves only when another connection commits).
    std::unordered_map<std::string, Found, KeyHash, std::equal_to<>> known_;
    std::int64_t known_data_version_ = -1;
    JournalIndexWatch index_watch_;  // tells when the change count above needs asking for
};

}  // namespace engine
