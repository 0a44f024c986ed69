#include "engine/settings/ProfileFolder.h"
#include "engine/settings/SettingsError.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "tests/engine/settings/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

// A plain SQLite connection that looks at the save file the way the sqlite3 tool would.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
        }
        sqlite3_busy_timeout(db_, 1000);
    }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
        }
    }

    // The first column of the first row, or "<no row>".
    std::string text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return "<error>";
        }
        std::string result = "<no row>";
        if (sqlite3_step(statement) == SQLITE_ROW) result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

// The 30 keys of a saved board: 15 monster slots, then 15 warrior slots.
std::string board_key(int index) {
    return index < 15 ? "monster_type" + std::to_string(index) : "warrior_type" + std::to_string(index - 15);
}

// Every file in the folder with its bytes, to show that a refused save was left exactly as it was.
std::map<std::string, std::string> folder_contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            contents[entry.path().string()] = "<folder>";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        contents[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return contents;
}

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqliteSettingsStore> open() { return SqliteSettingsStore::open(file_); }

    ScratchFolder folder_;
    fs::path file_ = folder_.path() / kSettingsFileName;
};

TEST_F(SqliteSettingsStoreTest, MissingFileIsCreatedWithItsFolder) {
    const fs::path file = folder_.path() / "a" / "b" / kSettingsFileName;
    SqliteSettingsStore::open(file)->set_int("coin", 10);
    RawDatabase raw(file);
    EXPECT_EQ(raw.text("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    EXPECT_EQ(raw.text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.text("SELECT value FROM prefs WHERE key = 'coin'"), "10");
}

TEST_F(SqliteSettingsStoreTest, ValuesSurviveReopen) {
    {
        auto store = open();
        store->set_int("level_general", 42);
        store->set_float("volume", 0.75);
        store->set_text("key_last_checked_date", "01/02/2024 10:00:00");
    }
    auto store = open();
    EXPECT_EQ(store->get_int("level_general"), 42);
    EXPECT_EQ(store->get_float("volume"), 0.75);
    EXPECT_EQ(store->get_text("key_last_checked_date"), "01/02/2024 10:00:00");
}

TEST_F(SqliteSettingsStoreTest, EachKindKeepsItsStorageTypeEvenWhenTextLooksLikeANumber) {
    auto store = open();
    store->set_text("time_in_app_open_time", "1704067200");
    store->set_text("ratio_text", "3.5");
    store->set_int("coin", 42);
    store->set_float("ratio", 3.5);
    RawDatabase raw(file_);
    const std::string type_of = "SELECT typeof(value) FROM prefs WHERE key = ";
    EXPECT_EQ(raw.text(type_of + "'time_in_app_open_time'"), "text");
    EXPECT_EQ(raw.text(type_of + "'ratio_text'"), "text");
    EXPECT_EQ(raw.text(type_of + "'coin'"), "integer");
    EXPECT_EQ(raw.text(type_of + "'ratio'"), "real");
    EXPECT_EQ(store->get_int("time_in_app_open_time"), std::nullopt);
    EXPECT_EQ(store->get_float("ratio_text"), std::nullopt);
}

TEST_F(SqliteSettingsStoreTest, IntegerOutsideInt32ReadsAsAbsentButIsListed) {
    auto store = open();
    RawDatabase raw(file_);
    raw.exec("INSERT INTO prefs VALUES('big', 2147483648), ('small', -2147483649), ('top', 2147483647)");
    EXPECT_EQ(store->get_int("big"), std::nullopt);
    EXPECT_EQ(store->get_int("small"), std::nullopt);
    EXPECT_EQ(store->get_int("top"), 2147483647);
    EXPECT_TRUE(store->has_key("big"));
    EXPECT_EQ(store->all().front(), (SettingEntry{"big", std::int64_t{2147483648}}));
}

TEST_F(SqliteSettingsStoreTest, PrefsTableWrittenByHandIsAccepted) {
    RawDatabase(file_).exec("create table prefs(key text primary key not null, value not null);"
                            "insert into prefs values('coin', 10)");
    EXPECT_EQ(open()->get_int("coin"), 10);
}

TEST_F(SqliteSettingsStoreTest, JournalIsFoldedIntoTheFileOnlyWhenAsked) {
    auto store = open();
    const auto size_at_start = fs::file_size(file_);
    // Far more journal pages than SQLite's automatic checkpoint would let pass.
    const std::string filler(2000, 'x');
    for (int i = 0; i < 1500; ++i) store->set_text("filler" + std::to_string(i), filler);
    EXPECT_EQ(fs::file_size(file_), size_at_start) << "an automatic checkpoint ran";
    store->checkpoint();
    EXPECT_GT(fs::file_size(file_), size_at_start + 1500 * filler.size());
    store->flush();
    EXPECT_EQ(fs::file_size(fs::path(file_) += "-wal"), 0u);
    EXPECT_EQ(store->get_text("filler1499"), filler);
}

TEST_F(SqliteSettingsStoreTest, FrameWritesStayInvisibleToAnotherConnectionUntilEndFrame) {
    auto game = open();
    auto tool = open();
    game->begin_frame();
    game->set_int("coin", 6);
    game->set_int("monster_type3", 1);
    EXPECT_FALSE(tool->has_key("coin"));
    EXPECT_FALSE(tool->has_key("monster_type3"));
    game->end_frame();
    EXPECT_EQ(tool->get_int("coin"), 6);
    EXPECT_EQ(tool->get_int("monster_type3"), 1);

    game->set_int("coin", 2);
    EXPECT_EQ(tool->get_int("coin"), 2) << "a write outside a frame is saved at once";
}

TEST_F(SqliteSettingsStoreTest, KilledMidFrameKeepsPreviousFrameWhole) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        try {
            auto store = open();
            store->begin_frame();
            for (int i = 0; i < 30; ++i) store->set_int(board_key(i), 1);
            store->end_frame();
            store->begin_frame();
            for (int i = 0; i < 15; ++i) store->set_int(board_key(i), 2);
            std::raise(SIGKILL);
        } catch (...) {
        }
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving process was not killed mid-frame";

    auto store = open();
    for (int i = 0; i < 30; ++i) EXPECT_EQ(store->get_int(board_key(i)), 1) << board_key(i);
}

TEST_F(SqliteSettingsStoreTest, ClosingCommitsThePendingFrame) {
    {
        auto store = open();
        store->begin_frame();
        store->set_int("coin", 7);
    }
    EXPECT_EQ(open()->get_int("coin"), 7);
}

TEST_F(SqliteSettingsStoreTest, CheckpointInsideAFrameWaitsForItsCommit) {
    auto game = open();
    auto tool = open();
    const auto size_at_start = fs::file_size(file_);
    const std::string filler(2000, 'x');
    game->begin_frame();
    for (int i = 0; i < 50; ++i) game->set_text("filler" + std::to_string(i), filler);
    game->checkpoint();
    EXPECT_FALSE(tool->has_key("filler0")) << "the checkpoint committed half a frame";
    game->end_frame();
    EXPECT_TRUE(tool->has_key("filler49"));
    EXPECT_GT(fs::file_size(file_), size_at_start + 50 * filler.size()) << "the checkpoint was dropped";
}

struct DamagedSave {
    const char* name;
    void (*make)(const fs::path& file);
    const char* problem;
};

void PrintTo(const DamagedSave& save, std::ostream* out) {
    *out << save.name;
}

void write_a_real_save(const fs::path& file) {
    auto store = SqliteSettingsStore::open(file);
    for (int i = 0; i < 300; ++i) store->set_text("filler" + std::to_string(i), std::string(500, 'x'));
}

void write_garbage(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    unsigned state = 12345;
    for (int i = 0; i < 8192; ++i) {
        state = state * 1103515245u + 12345u;
        out.put(static_cast<char>(state >> 24));
    }
}

void truncate_a_real_save(const fs::path& file) {
    write_a_real_save(file);
    fs::resize_file(file, fs::file_size(file) / 2);
}

// The file's header and table list stay intact, so only the integrity check sees the damage.
void scribble_over_a_page_of_a_real_save(const fs::path& file) {
    write_a_real_save(file);
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(10 * 4096 + 100);
    for (int i = 0; i < 1000; ++i) io.put(static_cast<char>(i * 37));
}

void create_prefs_of_another_shape(const fs::path& file) {
    RawDatabase(file).exec("CREATE TABLE prefs(key TEXT, value INTEGER); INSERT INTO prefs VALUES('coin', 10)");
}

void create_a_folder(const fs::path& file) {
    fs::create_directories(file);
}

class DamagedSaveTest : public SqliteSettingsStoreTest, public ::testing::WithParamInterface<DamagedSave> {};

TEST_P(DamagedSaveTest, IsRefusedByNameAndLeftUntouched) {
    GetParam().make(file_);
    const auto before = folder_contents(folder_.path());
    try {
        open();
        ADD_FAILURE() << "the damaged save was opened";
    } catch (const SettingsError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file_.string()), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
    }
    EXPECT_EQ(folder_contents(folder_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    SqliteSettingsStore, DamagedSaveTest,
    ::testing::Values(DamagedSave{"Garbage", write_garbage, "is not a database"},
                      DamagedSave{"TruncatedDatabase", truncate_a_real_save, "is damaged"},
                      DamagedSave{"ScribbledPage", scribble_over_a_page_of_a_real_save, "is damaged"},
                      DamagedSave{"PrefsOfAnotherShape", create_prefs_of_another_shape, "another shape"},
                      DamagedSave{"Folder", create_a_folder, "cannot be"}),
    [](const ::testing::TestParamInfo<DamagedSave>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
