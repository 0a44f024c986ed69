/*
 * Checks what the SQLite store does to the real file on disk: its format and marks, frame commits,
 * journal handling, the backup copy, and the refusal of files it must not touch. The tests look
 * from outside as well as through the store, with a raw SQLite connection, a second store on the
 * same file, or a byte-for-byte snapshot of the folder. TestDisk stands in for a full disk and
 * counts syncs, and forked children cover a killed process and a user without write permission.
 * Work on the store's own thread is waited for with wait_for_background_work before its result is
 * checked.
 */
#include "engine/settings/JournalIndexWatch.h"
#include "engine/settings/ProfileFolder.h"
#include "engine/settings/SaveFileRecovery.h"
#include "engine/settings/SettingsError.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "tests/engine/settings/TestDisk.h"
#include "tests/engine/settings/ScratchFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::TestDisk;
using testing::ScratchFolder;

// A plain SQLite connection that looks at the save file the way the sqlite3 tool would.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            // The failure is recorded without leaving the constructor; SQLite hands back a handle
            // that can still be asked for its message.
            ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
        }
        // Wait up to a second for a lock held by the store instead of failing at once.
        sqlite3_busy_timeout(db_, 1000);
    }
    ~RawDatabase() { sqlite3_close(db_); }
    // A copy would close the same handle twice.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Runs several statements separated by semicolons, stopping at the first that fails. Rows they
    // return are dropped.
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
            // A failed prepare leaves the statement null, so there is nothing to finalize.
            return "<error>";
        }
        std::string result = "<no row>";
        // SQLite turns a number into text here, which is why callers compare with "10". The text
        // is copied because finalizing the statement frees it.
        if (sqlite3_step(statement) == SQLITE_ROW) result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

// The 30 keys of a saved board: 15 monster slots, then 15 warrior slots.
std::string board_key(int index) {
    // Index 14 gives monster_type14, 15 gives warrior_type0 and 29 gives warrior_type14.
    return index < 15 ? "monster_type" + std::to_string(index) : "warrior_type" + std::to_string(index - 15);
}

// Every file in the folder with its bytes, to show that a refused save was left exactly as it was.
std::map<std::string, std::string> folder_contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            // Folders get an entry too, so one that appears or vanishes changes the result. The
            // map sorts by path, which makes two snapshots comparable whatever order the folder is
            // walked in.
            contents[entry.path().string()] = "<folder>";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        contents[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return contents;
}

// Gives each test its own folder and a path for the save in it, with no file there yet. A test may
// call open more than once: two stores held together act as the game and a second program, and a
// store not kept in a variable closes at the end of its statement.
class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqliteSettingsStore> open() { return SqliteSettingsStore::open(file_); }

    ScratchFolder folder_;
    fs::path file_ = folder_.path() / kSettingsFileName;
};

TEST_F(SqliteSettingsStoreTest, MissingFileIsCreatedWithItsFolder) {
    const fs::path file = folder_.path() / "a" / "b" / kSettingsFileName;
    // The store closes at the end of this statement, so what follows is read from a save at rest.
    SqliteSettingsStore::open(file)->set_int("coin", 10);
    RawDatabase raw(file);
    EXPECT_EQ(raw.text("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    // WAL mode is recorded in the file, so a fresh connection reports it without setting it.
    EXPECT_EQ(raw.text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.text("SELECT value FROM prefs WHERE key = 'coin'"), "10");
    EXPECT_EQ(raw.text("PRAGMA application_id"), std::to_string(SqliteSettingsStore::kApplicationId));
    EXPECT_EQ(raw.text("PRAGMA user_version"), std::to_string(SqliteSettingsStore::kSchemaVersion));
}

TEST_F(SqliteSettingsStoreTest, EmptyFileStartsAFreshProfile) {
    // Leaves a file of zero bytes, which SQLite takes for an empty database.
    std::ofstream(file_).close();
    auto store = open();
    EXPECT_TRUE(store->all().empty());
    store->set_int("coin", 10);
    EXPECT_EQ(RawDatabase(file_).text("PRAGMA application_id"), std::to_string(SqliteSettingsStore::kApplicationId));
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
    // The value column is declared without a type, so SQLite keeps the storage class it was given;
    // a column declared INTEGER would turn the text "1704067200" into a number.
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
    // The first two lie one step outside the int range at either end, and the third is the largest
    // int that still fits.
    raw.exec("INSERT INTO prefs VALUES('big', 2147483648), ('small', -2147483649), ('top', 2147483647)");
    EXPECT_EQ(store->get_int("big"), std::nullopt);
    EXPECT_EQ(store->get_int("small"), std::nullopt);
    EXPECT_EQ(store->get_int("top"), 2147483647);
    EXPECT_TRUE(store->has_key("big"));
    // The listing is sorted by key, so big comes first, with its full 64-bit value.
    EXPECT_EQ(store->all().front(), (SettingEntry{"big", std::int64_t{2147483648}}));
}

// Saves written before the marks existed hold exactly our table and nothing else.
TEST_F(SqliteSettingsStoreTest, UnmarkedSaveWithOnlyOurTableIsAcceptedAndMarked) {
    RawDatabase(file_).exec("create table prefs(key text primary key not null, value not null);"
                            "insert into prefs values('coin', 10)");
    // The temporary store both reads the old value and writes the marks, and has closed before the
    // raw connection looks.
    EXPECT_EQ(open()->get_int("coin"), 10);
    RawDatabase raw(file_);
    EXPECT_EQ(raw.text("PRAGMA application_id"), std::to_string(SqliteSettingsStore::kApplicationId));
    EXPECT_EQ(raw.text("PRAGMA user_version"), std::to_string(SqliteSettingsStore::kSchemaVersion));
}

TEST_F(SqliteSettingsStoreTest, ContentThatFailsTheGamesCheckIsRefusedAsDamaged) {
    // Written and closed without the check, so the snapshot below shows a save at rest, together
    // with whatever closing leaves beside it.
    open()->set_int("level_general", 900);
    const auto before = folder_contents(folder_.path());
    // Returns the problem in words, or nothing if the save is fine. A missing level passes,
    // because an empty optional compares as less than any number.
    const auto check = [](SettingsStore& save) -> std::optional<std::string> {
        if (save.get_int("level_general") > 149) return "level out of range";
        return std::nullopt;
    };
    try {
        SqliteSettingsStore::open(file_, check);
        ADD_FAILURE() << "the save was opened";
    } catch (const SettingsError& error) {
        EXPECT_EQ(error.kind(), SettingsError::Kind::Damaged);
        // The check's own words must reach the message.
        EXPECT_NE(std::string(error.what()).find("level out of range"), std::string::npos) << error.what();
    }
    EXPECT_EQ(folder_contents(folder_.path()), before);
}

// SQLite replays whatever journal lies beside the file; one copied from another database replaces our pages.
TEST_F(SqliteSettingsStoreTest, StaleJournalFromAnotherDatabaseIsRefused) {
    open()->set_int("coin", 10);
    const fs::path other = folder_.path() / "other.db";
    // Must stay open until the copy is made: closing the last connection would fold the journal
    // into other.db and delete it.
    RawDatabase writer(other);
    // With automatic checkpoints off, the notes table stays in the journal, where the copy will
    // pick it up.
    writer.exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE notes(text); "
                "INSERT INTO notes VALUES('hello')");
    // The += adds "-wal" to the end of a temporary path, so other and file_ keep their names.
    fs::copy_file(fs::path(other) += "-wal", fs::path(file_) += "-wal", fs::copy_options::overwrite_existing);
    try {
        open();
        ADD_FAILURE() << "a save with another database's journal was opened";
    } catch (const SettingsError& error) {
        EXPECT_EQ(error.kind(), SettingsError::Kind::Damaged) << error.what();
    }
}

// Root may write any file, so the check runs as a user without that power.
TEST_F(SqliteSettingsStoreTest, ReadOnlySaveIsRefusedAsAPermissionProblem) {
    open()->set_int("coin", 10);
    // The scratch folder is open to its owner alone. Opening it to everybody leaves the read-only
    // file as the only obstacle for the child's user.
    fs::permissions(folder_.path(), fs::perms::all);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The change of user cannot be taken back, so it happens in a process of its own.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The group goes first, since after setuid the process may no longer change it. Without
        // root at the start, the current user will do.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        try {
            open();
            // _exit skips destructors, so the child does not remove the scratch folder the parent
            // still uses.
            _exit(1);
        } catch (const SettingsError& error) {
            const std::string message = error.what();
            const bool clear = error.kind() == SettingsError::Kind::Unwritable &&
                               message.find("permission") != std::string::npos &&
                               message.find(file_.string()) != std::string::npos;
            // The parent sees only the exit code, so the message itself goes to stderr.
            if (!clear) std::fprintf(stderr, "%s\n", message.c_str());
            _exit(clear ? 0 : 2);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened, 2: refused without a clear message, 3: no user to test as";
}

TEST_F(SqliteSettingsStoreTest, FailedCommitStaysPendingAndIsSavedWithTheNextFrame) {
    // Declared before the stores, so it outlives them and their last writes.
    TestDisk disk;
    auto game = open();
    auto tool = open();
    // The last value that reaches the file before the disk fills up; the tool must go on seeing 20
    // until a commit succeeds.
    game->set_int("coin", 20);
    disk.set_full(true);
    game->begin_frame();
    game->set_int("coin", 16);  // a purchase: payment, price and the new creature in one frame
    game->set_int("coin_monster", 132);
    game->set_int("monster_type3", 1);
    game->end_frame();
    EXPECT_TRUE(game->commit_failing());
    EXPECT_EQ(game->get_int("coin"), 16) << "the game must go on reading what it wrote";
    EXPECT_EQ(game->get_int("monster_type3"), 1);

    // A second frame on the full disk joins the first one's pending writes and must not replace
    // them.
    game->begin_frame();
    game->set_int("monster_type4", 1);
    game->end_frame();
    EXPECT_EQ(tool->get_int("coin"), 20) << "the file holds only whole frames";
    EXPECT_FALSE(tool->has_key("monster_type3"));

    game->set_int("gem", 5);  // outside a frame: saved at once, or reported
    EXPECT_TRUE(game->commit_failing());

    disk.set_full(false);
    game->begin_frame();
    game->set_int("monster_type5", 1);
    // This one commit carries everything held back: coin 16 and coin_monster 132 from the first
    // frame, monster_type4 from the second, gem from between frames, and monster_type5 of its own.
    game->end_frame();
    EXPECT_FALSE(game->commit_failing());
    EXPECT_EQ(tool->get_int("coin"), 16);
    EXPECT_EQ(tool->get_int("coin_monster"), 132);
    for (const char* key : {"monster_type3", "monster_type4", "monster_type5"}) EXPECT_EQ(tool->get_int(key), 1) << key;
    EXPECT_EQ(tool->get_int("gem"), 5);
}

TEST_F(SqliteSettingsStoreTest, LastGoodCopyIsKeptAtStartAndRefreshedAtQuit) {
    const fs::path backup = SaveFileRecovery::backup_of(file_);
    open()->set_int("coin", 10);
    ASSERT_TRUE(fs::exists(backup)) << "quitting keeps a copy";
    EXPECT_EQ(RawDatabase(backup).text("SELECT value FROM prefs WHERE key = 'coin'"), "10");
    // Changes the save behind the store's back, so the file says 20 while the copy still says 10.
    // Only a new copy made at the next start can show 20.
    RawDatabase(file_).exec("UPDATE prefs SET value = 20 WHERE key = 'coin'");
    {
        // The copy at start is made on the store's own thread, of the save as it was opened: a write made
        // before that thread gets to it is not in it.
        auto store = open();
        store->set_int("coin", 30);
        store->wait_for_background_work();
        EXPECT_EQ(RawDatabase(backup).text("SELECT value FROM prefs WHERE key = 'coin'"), "20");
    }
    // The store closed at the end of the block, which replaced the copy with one that holds 30.
    RawDatabase copy(backup);
    EXPECT_EQ(copy.text("SELECT value FROM prefs WHERE key = 'coin'"), "30");
    EXPECT_EQ(copy.text("PRAGMA journal_mode"), "delete") << "the copy is one file on its own";
    EXPECT_EQ(copy.text("PRAGMA application_id"), std::to_string(SqliteSettingsStore::kApplicationId));
}

TEST_F(SqliteSettingsStoreTest, LongJournalIsFoldedInWithoutBeingAskedAndAllOfItWhenAsked) {
    auto store = open();
    // Commits go to the journal first, so the main file grows only when the journal is folded in.
    // Its size is how the test sees that happen.
    const auto size_at_start = fs::file_size(file_);
    // Far more journal pages than the store lets pass before it folds them in on its own thread.
    const std::string filler(2000, 'x');
    // Outside a frame each write is a commit of its own, about 3,000,000 bytes in all.
    for (int i = 0; i < 1500; ++i) store->set_text("filler" + std::to_string(i), filler);
    store->wait_for_background_work();
    const auto size_unasked = fs::file_size(file_);
    // Growth of more than 1,000,000 bytes, a third of what was written, proves folding without
    // demanding that the thread kept up to the end.
    EXPECT_GT(size_unasked, size_at_start + 500 * filler.size()) << "the long journal was not folded in";
    store->checkpoint();
    store->wait_for_background_work();
    // After the explicit request, all 1500 values must be in the main file.
    EXPECT_GT(fs::file_size(file_), size_at_start + 1500 * filler.size());
    store->flush();
    EXPECT_EQ(fs::file_size(fs::path(file_) += "-wal"), 0u);
    EXPECT_EQ(store->get_text("filler1499"), filler);
}

TEST_F(SqliteSettingsStoreTest, JournalThatGrewWhileAReaderHeldTheFileIsCutBackToTheLimit) {
    auto store = open();
    const fs::path journal = fs::path(file_) += "-wal";
    const std::string filler(2000, 'x');
    {
        // The sqlite3 tool in the middle of a read keeps the journal from starting again.
        RawDatabase tool(file_);
        // BEGIN alone takes no lock; the SELECT starts the read that pins the journal.
        tool.exec("BEGIN; SELECT count(*) FROM prefs");
        for (int i = 0; i < 3000; ++i) store->set_text("filler" + std::to_string(i), filler);
        // Without a journal over the limit, the check at the end would prove nothing.
        ASSERT_GT(fs::file_size(journal), static_cast<std::uintmax_t>(SqliteSettingsStore::kJournalSizeLimit));
        tool.exec("COMMIT");
    }
    store->checkpoint();
    store->wait_for_background_work();  // the store's thread starts the journal again, and cuts it back
    store->set_int("coin", 1);
    EXPECT_LE(fs::file_size(journal), static_cast<std::uintmax_t>(SqliteSettingsStore::kJournalSizeLimit));
    // Cutting the journal back must not lose the last values written to it.
    EXPECT_EQ(store->get_text("filler2999"), filler);
    EXPECT_EQ(store->get_int("coin"), 1);
}

// The journal header's checkpoint sequence number goes up each time the journal starts again from its beginning.
std::uint32_t journal_restarts(const fs::path& journal) {
    std::ifstream in(journal, std::ios::binary);
    // Zeroed, so a missing or short journal counts as 0 restarts.
    unsigned char header[16] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // Bytes 12 to 15 hold the number with the highest byte first: 0, 0, 1, 2 gives 258. They are
    // widened before the shift so that a high top byte does not run into the sign bit of an int.
    return std::uint32_t{header[12]} << 24 | std::uint32_t{header[13]} << 16 | std::uint32_t{header[14]} << 8 | header[15];
}

TEST_F(SqliteSettingsStoreTest, CommitsAfterCheckpointsAppendToTheJournalInsteadOfStartingItAgain) {
    // Starting it again costs the commit a disk sync of the new header: a frame's hitch after every scene load.
    auto store = open();
    const fs::path journal = fs::path(file_) += "-wal";
    const auto size_at_start = fs::file_size(file_);
    const std::string filler(2000, 'x');
    store->set_text("filler", filler);
    // Taken after the first write, when the journal has a header to compare with.
    const std::uint32_t restarts = journal_restarts(journal);
    for (int load = 0; load < 3; ++load) {
        store->checkpoint();  // as a scene load asks
        store->wait_for_background_work();
        store->set_int("coin", load);  // the next frame's save
        EXPECT_EQ(journal_restarts(journal), restarts) << "scene load " << load;
    }
    // Shows that the checkpoints did their work; a store that ignored them would pass the loop as
    // well.
    EXPECT_GT(fs::file_size(file_), size_at_start + filler.size()) << "the journal was not folded in";
    store->flush();
    EXPECT_EQ(fs::file_size(journal), 0u) << "quitting empties the journal";
    EXPECT_EQ(store->get_int("coin"), 2);
}

// A long session passes kCheckpointPages again and again. Starting the journal again costs the commit that
// does it a disk sync of the new header (6 to 16 ms): the store's own thread makes that commit, never a frame.
TEST_F(SqliteSettingsStoreTest, ALongSessionsJournalStartsAgainWithoutAFrameWaitingForADiskSync) {
    TestDisk disk;
    auto store = open();
    const fs::path journal = fs::path(file_) += "-wal";
    // Opening is allowed its syncs, so only those made after this point count against the frames.
    const int syncs_before_play = disk.syncs_on_this_thread();  // opening commits the marks, before any frame
    const std::uint32_t restarts = journal_restarts(journal);
    const std::string filler(3000, 'x');
    RawDatabase tool(file_);
    int frames = 0, torn = 0;
    // Plays until the journal has started again three times. The limit of 50,000 frames ends the
    // loop if it does not.
    while (frames < 50'000 && journal_restarts(journal) < restarts + 3) {
        store->begin_frame();  // a purchase: the coins paid and the price go together
        // The two numbers cancel out in a whole frame. If frame 5 were half saved, with coin at -5
        // and coin_monster still at 4, the sum would be -1.
        store->set_int("coin", -frames);
        // Forty keys are rewritten in turn, so the journal keeps growing while the table stays
        // small.
        store->set_text("filler" + std::to_string(frames % 40), filler);
        store->set_int("coin_monster", frames);
        store->end_frame();
        ++frames;
        if (frames % 16 == 0) {
            // Before any frame is in the file the sum is NULL, which coalesce turns into 0.
            torn += tool.text("SELECT coalesce(sum(value), 0) FROM prefs WHERE key IN ('coin', 'coin_monster')") != "0";
        }
    }
    EXPECT_EQ(torn, 0) << "the file held half a frame";
    EXPECT_GE(journal_restarts(journal), restarts + 3) << "the journal did not start again in " << frames << " frames";
    EXPECT_EQ(disk.syncs_on_this_thread(), syncs_before_play) << "a frame's commit waited for a disk sync";
    EXPECT_GT(disk.syncs_on_other_threads(), 0) << "the store's thread folds and starts the journal through the disk";
    store.reset();  // a frame that met the journal starting again left its writes for the next frame's commit
    // frames was raised after the last write, so the last value saved is one less.
    EXPECT_EQ(open()->get_int("coin_monster"), frames - 1);
}

TEST_F(SqliteSettingsStoreTest, FrameWritesStayInvisibleToAnotherConnectionUntilEndFrame) {
    auto game = open();
    auto tool = open();
    game->begin_frame();
    game->set_int("coin", 6);
    game->set_int("monster_type3", 1);
    // The second store reads through its own connection, so it sees only what has been committed.
    EXPECT_FALSE(tool->has_key("coin"));
    EXPECT_FALSE(tool->has_key("monster_type3"));
    game->end_frame();
    EXPECT_EQ(tool->get_int("coin"), 6);
    EXPECT_EQ(tool->get_int("monster_type3"), 1);

    game->set_int("coin", 2);
    EXPECT_EQ(tool->get_int("coin"), 2) << "a write outside a frame is saved at once";
}

// The cheap look at the start of a frame: the journal's index moves with every commit, the game's own
// and another program's, and stands still otherwise; without an index every look asks for the full one.
TEST_F(SqliteSettingsStoreTest, TheJournalIndexTellsWhenAnybodyCommitted) {
    auto game = open();
    // Looks at the file independently of the store; each call to unchanged compares with the look
    // before it.
    JournalIndexWatch watch(file_);
    EXPECT_FALSE(watch.unchanged()) << "the first look has nothing to compare with";
    EXPECT_TRUE(watch.unchanged());
    // This connection closes at once, but the game's stays open. Otherwise SQLite would remove the
    // journal and its index with the last connection.
    RawDatabase(file_).exec("INSERT INTO prefs(key, value) VALUES('gem', 5)");
    EXPECT_FALSE(watch.unchanged()) << "another program committed";
    EXPECT_TRUE(watch.unchanged());
    game->set_int("coin", 3);
    EXPECT_FALSE(watch.unchanged()) << "the game committed";
    EXPECT_TRUE(watch.unchanged());

    JournalIndexWatch none(folder_.path() / "no-such-save.db");
    EXPECT_FALSE(none.unchanged());
    // Asked twice, because the second look could otherwise take two missing indexes for no change.
    EXPECT_FALSE(none.unchanged());
}

// What the game read during a frame is kept: its own writes show at once, and a change the sqlite3 tool
// made between two frames shows from the next frame on.
TEST_F(SqliteSettingsStoreTest, ReadsKeptInAFrameFollowTheGamesWritesAndTheToolsChanges) {
    auto game = open();
    game->set_int("coin", 1);
    game->begin_frame();
    EXPECT_EQ(game->get_int("coin"), 1);
    // The absence of gem may be kept as well, so the write that follows has to replace that
    // answer.
    EXPECT_FALSE(game->has_key("gem"));
    game->set_int("coin", 2);
    game->set_text("gem", "five");
    EXPECT_EQ(game->get_int("coin"), 2);
    EXPECT_EQ(game->get_text("gem"), "five");
    EXPECT_EQ(game->get_int("gem"), std::nullopt) << "a text is no integer, kept or not";
    game->end_frame();

    // Made between two frames; the value 2 the game read earlier must not be served again in the
    // next one.
    RawDatabase(file_).exec("UPDATE prefs SET value = 7 WHERE key = 'coin'");
    game->begin_frame();
    EXPECT_EQ(game->get_int("coin"), 7);
    game->delete_key("coin");
    EXPECT_FALSE(game->has_key("coin"));
    EXPECT_TRUE(game->has_key("gem"));
    game->clear();
    EXPECT_FALSE(game->has_key("gem"));
    game->end_frame();
}

// The file cannot hold a NaN: the write is refused at once, in a frame or not, and the key keeps its value.
TEST_F(SqliteSettingsStoreTest, ANotANumberIsRefusedAndTheKeyKeepsWhatItHeld) {
    auto game = open();
    game->set_float("speed", 1.5);
    // SQLite stores a NaN as NULL, which the NOT NULL value column does not accept.
    game->set_float("speed", std::nan(""));
    EXPECT_EQ(game->get_float("speed"), 1.5);
    game->begin_frame();
    game->set_float("speed", std::nan(""));
    EXPECT_EQ(game->get_float("speed"), 1.5) << "not even for the rest of the frame";
    game->end_frame();
    // Closing writes out anything still pending, so the reopened store would show a NaN that had
    // slipped through.
    game.reset();
    EXPECT_EQ(open()->get_float("speed"), 1.5);
}

TEST_F(SqliteSettingsStoreTest, KilledMidFrameKeepsPreviousFrameWhole) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        try {
            // Opened after the fork, because a SQLite connection must not be carried from one
            // process into another.
            auto store = open();
            store->begin_frame();
            for (int i = 0; i < 30; ++i) store->set_int(board_key(i), 1);
            store->end_frame();
            store->begin_frame();
            // Rewrites only the monster half, so a frame saved in part would leave 2 in the first
            // fifteen keys and 1 in the rest.
            for (int i = 0; i < 15; ++i) store->set_int(board_key(i), 2);
            // SIGKILL cannot be caught, and no destructor runs that could commit the open frame.
            std::raise(SIGKILL);
        } catch (...) {
        }
        // Reached only if something threw before the kill; the parent then sees a normal exit and
        // fails the test.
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
        // The frame is left open on purpose: the store's destructor has to commit it.
        store->begin_frame();
        store->set_int("coin", 7);
    }
    EXPECT_EQ(open()->get_int("coin"), 7);
}

TEST_F(SqliteSettingsStoreTest, CheckpointInsideAFrameWaitsForItsCommit) {
    auto game = open();
    auto tool = open();
    tool->wait_for_background_work();  // its copy at start holds a read, which a checkpoint may not pass
    const auto size_at_start = fs::file_size(file_);
    const std::string filler(2000, 'x');
    game->begin_frame();
    for (int i = 0; i < 50; ++i) game->set_text("filler" + std::to_string(i), filler);
    game->checkpoint();
    // The frame's writes were made before the checkpoint, so a checkpoint that committed first
    // would show them here.
    EXPECT_FALSE(tool->has_key("filler0")) << "the checkpoint committed half a frame";
    game->end_frame();
    EXPECT_TRUE(tool->has_key("filler49"));
    game->wait_for_background_work();
    // The 50 values come to 100,000 bytes, which reach the main file only if the request made
    // inside the frame is carried out after it.
    EXPECT_GT(fs::file_size(file_), size_at_start + 50 * filler.size()) << "the checkpoint was dropped";
}

// One case of the refusal test: how to make the bad file, and a piece of text the error message
// must contain.
struct DamagedSave {
    const char* name;
    void (*make)(const fs::path& file);
    const char* problem;
};

// GoogleTest calls this to show a parameter; without it, a failure would print the struct's raw
// bytes.
void PrintTo(const DamagedSave& save, std::ostream* out) {
    *out << save.name;
}

// Writes about 150,000 bytes of text, enough to fill pages well past the one damaged below. The
// store closes on return, so callers can alter a file nobody holds open.
void write_a_real_save(const fs::path& file) {
    auto store = SqliteSettingsStore::open(file);
    for (int i = 0; i < 300; ++i) store->set_text("filler" + std::to_string(i), std::string(500, 'x'));
}

void write_garbage(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    // The fixed start value gives the same bytes on each run, so a failure can be repeated. The
    // top byte is used because the low bits of such a generator repeat quickly.
    unsigned state = 12345;
    for (int i = 0; i < 8192; ++i) {
        state = state * 1103515245u + 12345u;
        out.put(static_cast<char>(state >> 24));
    }
}

void truncate_a_real_save(const fs::path& file) {
    write_a_real_save(file);
    // The header survives in the first half, so the file still looks like a database but has lost
    // pages.
    fs::resize_file(file, fs::file_size(file) / 2);
}

// The file's header and table list stay intact, so only the integrity check sees the damage.
void scribble_over_a_page_of_a_real_save(const fs::path& file) {
    write_a_real_save(file);
    // Opened for reading and writing, because output alone would empty the file.
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    // Offset 41,060 lies 100 bytes into the eleventh block of 4096, and the 1000 bytes written end
    // before the next block.
    io.seekp(10 * 4096 + 100);
    for (int i = 0; i < 1000; ++i) io.put(static_cast<char>(i * 37));
}

void create_prefs_of_another_shape(const fs::path& file) {
    // The table has the right name but lacks the primary key and the NOT NULL rules.
    RawDatabase(file).exec("CREATE TABLE prefs(key TEXT, value INTEGER); INSERT INTO prefs VALUES('coin', 10)");
}

void create_a_folder(const fs::path& file) {
    fs::create_directories(file);
}

void create_another_programs_database(const fs::path& file) {
    // The table has exactly our shape, so the foreign application id alone must lead to the
    // refusal.
    RawDatabase(file).exec("PRAGMA application_id=1234; "
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
}

void create_an_unmarked_database_with_other_tables(const fs::path& file) {
    // An unmarked file is accepted only if prefs is its sole table; here notes stands beside it.
    RawDatabase(file).exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL); CREATE TABLE notes(t)");
}

void create_an_unmarked_database_without_prefs(const fs::path& file) {
    RawDatabase(file).exec("CREATE TABLE notes(t); INSERT INTO notes VALUES('x')");
}

void create_a_save_of_a_newer_game(const fs::path& file) {
    // The id and table are ours, so only the version number can be the reason to refuse.
    RawDatabase(file).exec(fmt::format("PRAGMA application_id={}; PRAGMA user_version=99; "
                                       "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
                                       SqliteSettingsStore::kApplicationId));
}

// Inherits the folder, path and open from the store's fixture and adds the parameter. Each case
// gets a new fixture, so the bad files do not meet.
class DamagedSaveTest : public SqliteSettingsStoreTest, public ::testing::WithParamInterface<DamagedSave> {};

TEST_P(DamagedSaveTest, IsRefusedByNameAndLeftUntouched) {
    GetParam().make(file_);
    // Taken after the maker has closed its connections. For the cases built from a real save it
    // includes the backup, which open must neither use nor change.
    const auto before = folder_contents(folder_.path());
    try {
        open();
        ADD_FAILURE() << "the damaged save was opened";
    } catch (const SettingsError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file_.string()), std::string::npos) << message;
        // The reason must fit the damage, so a refusal on other grounds does not pass.
        EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
        EXPECT_EQ(message.find("left as it is"), std::string::npos) << "the caller says that, once";
    }
    EXPECT_EQ(folder_contents(folder_.path()), before);
}

// The last argument names each case after its name field, which may therefore hold only letters,
// digits and underscores and must not repeat. The expected texts list table names in alphabetical
// order, as in "notes, prefs".
INSTANTIATE_TEST_SUITE_P(
    SqliteSettingsStore, DamagedSaveTest,
    ::testing::Values(DamagedSave{"Garbage", write_garbage, "is not a database"},
                      DamagedSave{"TruncatedDatabase", truncate_a_real_save, "is damaged"},
                      DamagedSave{"ScribbledPage", scribble_over_a_page_of_a_real_save, "is damaged"},
                      DamagedSave{"PrefsOfAnotherShape", create_prefs_of_another_shape, "another shape"},
                      DamagedSave{"Folder", create_a_folder, "cannot be"},
                      DamagedSave{"AnotherProgramsDatabase", create_another_programs_database, "another program"},
                      DamagedSave{"UnmarkedWithOtherTables", create_an_unmarked_database_with_other_tables,
                                  "not a Mergefront save (it holds notes, prefs)"},
                      DamagedSave{"UnmarkedWithoutPrefs", create_an_unmarked_database_without_prefs,
                                  "not a Mergefront save (it holds notes)"},
                      DamagedSave{"SaveOfANewerGame", create_a_save_of_a_newer_game, "newer version"}),
    [](const ::testing::TestParamInfo<DamagedSave>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
