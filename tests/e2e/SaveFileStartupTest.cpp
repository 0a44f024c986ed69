/*
 * Starts the real game on save files that are damaged, foreign, read-only, empty or impossible to
 * create, and checks the exit code, the log and the bytes left on disk. Most tests first make a
 * good profile with save_a_profile(), spoil it, take its bytes and then start the game again on
 * the same folder. A refused save must end in exit code 2 with the file unchanged; a recovery the
 * player chose must keep the damaged file under another name. The parameterised suites run one
 * body over several kinds of damage, recovery choices or environments.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that comparisons are exact. A file that cannot be opened gives an empty
// string.
std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// How often `needle` occurs in `text`.
int occurrences(const std::string& text, const std::string& needle) {
    int count = 0;
    // The search resumes after the whole match, so "aa" counts twice in "aaaa". The needle must
    // not be empty, or the position would not move on.
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++count;
    return count;
}

// Opening creates the database when there is none, which the cases that first delete the save rely
// on. A failing statement marks the test as failed but does not stop it.
void sql(const fs::path& db, const std::string& statements) {
    sqlite3* handle = nullptr;
    sqlite3_open(db.c_str(), &handle);
    char* error = nullptr;
    if (sqlite3_exec(handle, statements.c_str(), nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << error;
    // The message is null after success, which sqlite3_free() accepts.
    sqlite3_free(error);
    sqlite3_close(handle);
}

class SaveFileStartup : public ::testing::Test {
protected:
    // The read-only test plays as an unprivileged user, who must be able to enter and write this
    // folder; then the mode of the save file is the only thing in the way.
    void SetUp() override { fs::permissions(folder_.path(), fs::perms::all); }

    // Each call is one complete start of the game on the same folder, so a later call finds what
    // an earlier one stored.
    ProgramRun play(const std::string& script, std::vector<std::string> extra = {}) {
        return run_mergefront(folder_.path(), script, {.arguments = std::move(extra)});
    }

    // A player's profile with 1234 coins, quit cleanly (so its last good copy is beside it).
    void save_a_profile() { ASSERT_EQ(play("frames 2\nset coin 1234\nquit\n").exit_code, 0); }

    // Gives an empty path when no damaged file was put aside, which the tests use as proof that
    // nothing was moved.
    fs::path set_aside_file() const {
        for (const auto& entry : fs::directory_iterator(folder_.path())) {
            if (entry.path().filename().string().starts_with("profile.db.damaged-20")) return entry.path();
        }
        return {};
    }

    // Must stay above save_, whose initialiser reads it: members are built in the order they are
    // declared.
    engine::testing::ScratchFolder folder_;
    fs::path save_ = folder_.path() / "profile.db";
};

// One way to make a good save unacceptable: spoil changes the file in place, and problem is the
// text the log must then contain.
struct RefusedSave {
    const char* name;
    std::function<void(const fs::path& save)> spoil;
    const char* problem;
};

// gtest calls this to print a parameter; otherwise it would show the raw bytes of the struct.
void PrintTo(const RefusedSave& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds the parameter to the existing fixture, so plain TEST_F tests can go on
// using SaveFileStartup without one.
class RefusedSaveTest : public SaveFileStartup, public ::testing::WithParamInterface<RefusedSave> {};

TEST_P(RefusedSaveTest, ExitsWithTwoAndChangesNothingWithoutAChoice) {
    save_a_profile();
    GetParam().spoil(save_);
    // Taken after the spoiling, so the comparison below is with the file as the game found it.
    const std::string before = bytes_of(save_);
    const auto outcome = play("get coin\nquit\n");
    EXPECT_EQ(outcome.exit_code, 2) << outcome.log;
    EXPECT_EQ(outcome.output, "") << "the game started";
    EXPECT_NE(outcome.log.find("the save file " + save_.string()), std::string::npos) << outcome.log;
    EXPECT_NE(outcome.log.find(GetParam().problem), std::string::npos) << outcome.log;
    EXPECT_EQ(occurrences(outcome.log, "left as it is"), 1) << outcome.log;
    EXPECT_NE(outcome.log.find("--profile-recovery restore"), std::string::npos) << outcome.log;
    EXPECT_NE(outcome.log.find("--profile-recovery new"), std::string::npos) << outcome.log;
    EXPECT_EQ(bytes_of(save_), before);
    EXPECT_TRUE(set_aside_file().empty());
}

INSTANTIATE_TEST_SUITE_P(
    SaveFileStartup, RefusedSaveTest,
    ::testing::Values(
        RefusedSave{"ScribbledPage",
                    [](const fs::path& save) {
                        // The filler makes the file several pages long. Leaving WAL mode writes
                        // the journal back into the main file, so no journal copy of a page can
                        // hide the bytes overwritten next.
                        sql(save, "CREATE TABLE IF NOT EXISTS x(t); INSERT INTO prefs VALUES('filler', "
                                  "randomblob(20000)); PRAGMA journal_mode=DELETE");
                        std::fstream io(save, std::ios::binary | std::ios::in | std::ios::out);
                        // With 4096-byte pages this is 100 bytes into the second page, and 2000
                        // bytes end at 6196, still inside it. The header on the first page stays
                        // intact, so the file still opens as a database.
                        io.seekp(4096 + 100);
                        for (int i = 0; i < 2000; ++i) io.put(static_cast<char>(i * 37));
                    },
                    "is damaged"},
        RefusedSave{"AnotherProgramsDatabase",
                    [](const fs::path& save) {
                        fs::remove(save);
                        // It has a prefs table with a coin row, so finding such a table is not
                        // enough to accept a file; the application id tells it apart.
                        sql(save, "PRAGMA application_id=42; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
                                  "value NOT NULL); INSERT INTO prefs VALUES('coin', 5)");
                    },
                    "is not a Mergefront save"},
        RefusedSave{"UnmarkedDatabaseOfAnotherShape",
                    [](const fs::path& save) {
                        fs::remove(save);
                        // No application id is set here, so it stays 0, and the refusal has to
                        // name the table it found instead.
                        sql(save, "CREATE TABLE contacts(name, phone); INSERT INTO contacts VALUES('ann', '123')");
                    },
                    "is not a Mergefront save (it holds contacts)"},
        // The journal of an older copy of this profile, with a level the game does not have, replayed over it.
        RefusedSave{"StaleJournalWithABoardOutOfRange",
                    [](const fs::path& save) {
                        // The += works on a temporary path, so save itself keeps its name.
                        const fs::path copy = fs::path(save) += ".copy";
                        fs::copy_file(save, copy);
                        sqlite3* writer = nullptr;
                        sqlite3_open(copy.c_str(), &writer);
                        // With automatic checkpoints off, the new value stays in the copy's -wal
                        // file and does not reach its main file.
                        sqlite3_exec(writer,
                                     "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                                     "UPDATE prefs SET value = 900 WHERE key = 'level_general'",
                                     nullptr, nullptr, nullptr);
                        // Copied while the writer is still open, because closing the last
                        // connection would write the journal back and delete it. Under the save's
                        // own name plus "-wal", SQLite takes it for the save's journal at the next
                        // open.
                        fs::copy_file(fs::path(copy) += "-wal", fs::path(save) += "-wal");
                        sqlite3_close(writer);
                        // The empty suffix removes the copy itself. Removing a part that is
                        // already gone is not an error.
                        for (const char* part : {"", "-wal", "-shm"}) fs::remove(fs::path(copy) += part);
                    },
                    "'level_general' is 900, outside 0 to 149"}),
    [](const ::testing::TestParamInfo<RefusedSave>& info) { return std::string(info.param.name); });

void scribble(const fs::path& save) {
    // Bytes 20 to 79 are overwritten, inside SQLite's 100-byte header but after its 16-byte
    // signature.
    std::fstream io(save, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(20);  // the header: the whole file reads as another kind
    for (int i = 0; i < 60; ++i) io.put('\x7f');
}

// The player's two ways past a damaged save; either way the damaged file is kept aside
// and the log says where.
struct RecoveryCase {
    const char* name;
    const char* choice;  // of --profile-recovery
    int coins;           // what the profile holds afterwards
};

void PrintTo(const RecoveryCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedSaveRecovery : public SaveFileStartup, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(DamagedSaveRecovery, KeepsTheDamagedFileAsideAndSaysWhere) {
    save_a_profile();
    scribble(save_);
    const std::string damaged = bytes_of(save_);
    const auto outcome = play("frames 2\nget coin\nquit\n", {"--profile-recovery", GetParam().choice});
    EXPECT_EQ(outcome.exit_code, 0) << outcome.log;
    // The closing brace ends the number: without it, a search for 10 would also accept 1034.
    EXPECT_NE(outcome.output.find("\"value\":" + std::to_string(GetParam().coins) + "}"), std::string::npos)
        << outcome.output;
    // Asserted, because the lines below read the file at this path.
    ASSERT_FALSE(set_aside_file().empty()) << outcome.log;
    EXPECT_EQ(bytes_of(set_aside_file()), damaged);
    EXPECT_NE(outcome.log.find(set_aside_file().string()), std::string::npos) << "the player is told where it went";
}

INSTANTIATE_TEST_SUITE_P(
    SaveFileStartup, DamagedSaveRecovery,
    ::testing::Values(RecoveryCase{"RestoreGoesBackToTheLastGoodCopy", "restore", 1234},
                      RecoveryCase{"NewProfileStartsFresh", "new", 10}),
    [](const ::testing::TestParamInfo<RecoveryCase>& info) { return std::string(info.param.name); });

TEST_F(SaveFileStartup, RestoreWithoutACopyChangesNothing) {
    save_a_profile();
    // The clean quit left this copy, and without it a restore has nothing to go back to. The
    // damaged file must then stay under its own name, although a recovery was asked for.
    fs::remove(fs::path(save_) += ".bak");
    scribble(save_);
    const std::string damaged = bytes_of(save_);
    const auto outcome = play("quit\n", {"--profile-recovery", "restore"});
    EXPECT_EQ(outcome.exit_code, 2);
    EXPECT_NE(outcome.log.find("there is no copy"), std::string::npos) << outcome.log;
    EXPECT_EQ(bytes_of(save_), damaged);
    EXPECT_TRUE(set_aside_file().empty());
}

TEST_F(SaveFileStartup, ReadOnlySaveIsRefusedAsAPermissionProblem) {
    save_a_profile();
    // Root may write a file whatever its mode, so the run below gives up that power to meet the
    // refusal.
    fs::permissions(save_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto outcome = run_mergefront(folder_.path(), "set coin 5\nquit\n", {.as_unprivileged_user = true});
    EXPECT_EQ(outcome.exit_code, 2) << outcome.log;
    EXPECT_EQ(outcome.output, "") << "the console answered as if it could save";
    EXPECT_NE(outcome.log.find(save_.string() + " cannot be written: permission denied"), std::string::npos)
        << outcome.log;
    EXPECT_EQ(occurrences(outcome.log, "left as it is"), 1) << outcome.log;
}

// A disk that refuses writes (here: a file-size limit) is no damage: the player is not offered a restore or a
// new profile for a save that is fine.
TEST_F(SaveFileStartup, FailingDiskAtStartIsNotCalledDamage) {
    save_a_profile();
    const std::string before = bytes_of(save_);
    ProgramOptions shell;
    shell.binary = "/bin/bash";
    // bash counts the limit in units of 1024 bytes, so no file may grow past 24 KiB. Ignoring
    // XFSZ, which carries over through exec, turns a write past the limit into an error where the
    // signal would have ended the program. The two arguments after the script become $0 and $1,
    // and exec makes the exit code the game's own.
    shell.arguments = {"-c", "trap '' XFSZ; ulimit -f 24; exec \"$0\" --headless --profile \"$1\"", MERGEFRONT_BINARY,
                       folder_.path().string()};
    const ProgramRun run = run_program("quit\n", shell);
    EXPECT_EQ(run.exit_code, 2) << run.dump();
    EXPECT_NE(run.log.find("the save file " + save_.string()), std::string::npos) << run.dump();
    EXPECT_EQ(run.log.find("--profile-recovery"), std::string::npos) << run.dump();
    EXPECT_EQ(bytes_of(save_), before);
}

TEST_F(SaveFileStartup, EmptyFileStartsAFreshProfile) {
    // Makes a file of zero bytes with no earlier profile or copy beside it.
    std::ofstream(save_).close();
    const auto outcome = play("frames 2\nget coin\nquit\n");
    EXPECT_EQ(outcome.exit_code, 0) << outcome.log;
    EXPECT_NE(outcome.output.find("\"value\":10}"), std::string::npos) << outcome.output;
}

TEST_F(SaveFileStartup, FolderThatCannotBeMadeSaysSoWithoutClaimingAFileWasKept) {
    // A plain file stands where a parent folder is needed, so creating the folder fails even for
    // root.
    std::ofstream(folder_.path() / "plain-file").close();
    const auto outcome = run_mergefront(folder_.path() / "plain-file" / "inner", "quit\n");
    EXPECT_EQ(outcome.exit_code, 2);
    EXPECT_NE(outcome.log.find("folder cannot be created"), std::string::npos) << outcome.log;
    EXPECT_EQ(outcome.log.find("left as it is"), std::string::npos) << outcome.log;
}

struct EnvironmentCase {
    const char* name;
    std::vector<std::string> args;
    std::map<std::string, std::optional<std::string>> environment;
};

void PrintTo(const EnvironmentCase& c, std::ostream* out) {
    *out << c.name;
}

// Has no scratch folder, because these cases leave the game without a usable place for a profile.
class UnknownProfileFolder : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(UnknownProfileFolder, IsAnErrorWithExitCodeTwo) {
    std::vector<std::string> arguments{"--headless"};
    arguments.insert(arguments.end(), GetParam().args.begin(), GetParam().args.end());
    // Started with run_program(), since run_mergefront() has to be given a profile folder.
    const auto outcome = run_program("quit\n", {.arguments = arguments, .environment = GetParam().environment});
    // The program must end by itself and not by a signal.
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_EQ(outcome.exit_code, 2) << outcome.log;
    EXPECT_NE(outcome.log.find("--profile"), std::string::npos) << outcome.log;
}

INSTANTIATE_TEST_SUITE_P(
    SaveFileStartup, UnknownProfileFolder,
    ::testing::Values(EnvironmentCase{"NoHomeNoXdg", {}, {{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}}},
                      EnvironmentCase{"RelativeHomeAndXdg", {}, {{"HOME", "home"}, {"XDG_DATA_HOME", "data"}}},
                      EnvironmentCase{"EmptyProfileOption", {"--profile", ""}, {}}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

}  // namespace
