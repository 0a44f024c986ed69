#pragma once

#include "engine/settings/SettingsStore.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Stored settings in one SQLite file, table prefs(key, value), readable with the sqlite3 tool.
// Every read and write goes to the database; only prepared statements are kept.
class SqliteSettingsStore final : public SettingsStore {
public:
    // Opens the save file, creating it and its folder when missing. Throws SettingsError, leaving the file
    // untouched, when it cannot be opened, is not a database, is damaged or has a prefs table of another shape.
    static std::unique_ptr<SqliteSettingsStore> open(const std::filesystem::path& file);

    // Saves what is pending and folds the journal into the file.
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
    void checkpoint() override;
    void flush() override;

    const std::filesystem::path& file() const { return file_; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;
    class ValueLookup;

    static Connection connect(const std::filesystem::path& file, int flags);
    static void check_save_file(const std::filesystem::path& file);
    SqliteSettingsStore(std::filesystem::path file, Connection db);

    Statement prepare(const char* sql) const;
    // Steps a bound statement that returns no rows, inside the frame's transaction when there is one.
    void run_write(sqlite3_stmt* statement, const char* action, std::string_view key);
    void commit_pending();
    void run_checkpoint(int mode);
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
    bool in_frame_ = false;
    bool checkpoint_due_ = false;
};

}  // namespace engine
