/*
 * Runs the headless program as a separate process and checks what it leaves behind: saved values,
 * analytics lines, exit codes and replies. Some tests read the profile's SQLite file or its JSON
 * lines directly after the process has exited, while others start the program again on the same
 * folder. The replay test does the opposite and deletes the profile between runs, so that the seed
 * is the only thing that can differ.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/JsonLines.h"
#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {
// Gives -1 when the key has no row and also when the database cannot be opened: the prepare then
// fails, the statement stays null and the step returns something other than SQLITE_ROW. Opening
// read-only means that a missing file is not created by the check itself.
int stored_int(const fs::path& db, const std::string& key) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, "SELECT value FROM prefs WHERE key = ?", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return value;
}
}  // namespace

TEST(HeadlessRun, FreshProfileReachesTheMainSceneWithTheFirstStartDefaultsAndTheLoadingEvent) {
    const engine::testing::ScratchFolder folder;
    const fs::path profile = folder.path() / "profile";
    const ProgramRun run = run_mergefront(profile, "wait 7.5\nscene\nbogus command\nquit\n");
    const auto& replies = run.replies;
    // Four replies to four commands: the unknown one is answered with an error, and the program
    // goes on to handle "quit".
    ASSERT_EQ(replies.size(), 4u) << run.dump();
    EXPECT_EQ(replies[1]["name"], "levels");
    EXPECT_TRUE(replies[2].contains("error"));

    EXPECT_EQ(stored_int(profile / "profile.db", "coin"), 10);
    EXPECT_EQ(stored_int(profile / "profile.db", "monster_type12"), 1);
    EXPECT_EQ(stored_int(profile / "profile.db", "key_is_first_time"), 0);

    // Without this flag a log that lacks the event would pass, since the check inside the loop
    // would never run.
    bool found = false;
    for (const nlohmann::json& event : json_lines(profile / "analytics.jsonl")) {
        if (event["name"] == "qor_screen_view" && event["params"][1]["value"] == "loading_screen") {
            found = true;
            EXPECT_NEAR(event["params"][2]["value"].get<double>(), 7.0, 0.1);  // the splash's seven seconds
        }
    }
    EXPECT_TRUE(found);
}

TEST(HeadlessRun, ValuesSurviveARestart) {
    const engine::testing::ScratchFolder folder;
    const fs::path profile = folder.path() / "profile";
    run_mergefront(profile, "frames 2\nset coin 1234\nquit\n");
    const ProgramRun run = run_mergefront(profile, "get coin\nquit\n");
    ASSERT_EQ(run.replies.size(), 2u) << run.dump();
    // 1234 differs from the 10 coins of a fresh profile, so a lost save cannot pass by chance.
    EXPECT_EQ(run.replies[0]["value"], 1234);
}

TEST(HeadlessRun, DamagedSaveFileIsReportedAndLeftAlone) {
    const engine::testing::ScratchFolder folder;
    const fs::path profile = folder.path() / "profile";
    fs::create_directories(profile);
    // 4096 bytes of "x" lack the SQLite header, so the file cannot be opened as a database. The
    // program has to fail and keep every byte, not replace the file with a fresh profile.
    const std::string garbage(4096, 'x');
    std::ofstream(profile / "profile.db", std::ios::binary) << garbage;
    EXPECT_NE(run_mergefront(profile, "quit\n").exit_code, 0);
    std::ifstream in(profile / "profile.db", std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, garbage);
}

// Five creatures against level 12's line-up: whom each creature goes for is a random choice.
const std::string kRandomBattle =
    "net online\ndebug level 12\ndebug place monster 4\ndebug place monster 4\ndebug place warrior 4\n"
    "debug place warrior 4\ndebug place monster 4\nfight\nframes 200\nboard\nbattle\nbattle wait 120\nquit\n";

TEST(HeadlessRun, ABadSeedStopsTheProgramBeforeItStarts) {
    const engine::testing::ScratchFolder folder;
    const ProgramRun run = run_mergefront(folder.path() / "profile", "quit\n", {.arguments = {"--seed", "-5"}});
    // No replies and exit code 2 together show that it stopped before reading the "quit" command.
    EXPECT_TRUE(run.replies.empty()) << run.dump();
    EXPECT_EQ(run.exit_code, 2);
}

TEST(HeadlessRun, ARunReplaysExactlyFromItsSeed) {
    // A run given no seed draws one; the console tells it.
    const engine::testing::ScratchFolder folder;
    const fs::path profile = folder.path() / "profile";
    // "seed" is sent first so that reply 0 tells which seed was drawn, and the battle follows from
    // it.
    const ProgramRun drawn = run_mergefront(profile, "seed\n" + kRandomBattle);
    ASSERT_FALSE(drawn.replies.empty()) << drawn.dump();
    const std::uint64_t seed = drawn.replies[0]["seed"].get<std::uint64_t>();
    // Each run has to start from a fresh profile, because saved coins or creatures would change
    // the battle whatever the seed.
    fs::remove_all(profile);

    const ProgramRun again = run_mergefront(profile, "seed\n" + kRandomBattle, {.arguments = {"--seed", std::to_string(seed)}});
    EXPECT_EQ(again.replies, drawn.replies);
    fs::remove_all(profile);

    // The console's seed command starts the sequence again, whatever the command line said.
    const std::string other = std::to_string(seed + 1);
    // The command line gives seed + 1, so equal replies prove that the console command overrode it
    // before the battle.
    EXPECT_EQ(run_mergefront(profile, "seed " + std::to_string(seed) + "\n" + kRandomBattle, {.arguments = {"--seed", other}})
                  .replies,
              drawn.replies);
    fs::remove_all(profile);

    const ProgramRun different = run_mergefront(profile, "seed\n" + kRandomBattle, {.arguments = {"--seed", other}});
    ASSERT_EQ(different.replies.size(), drawn.replies.size()) << different.dump();
    // Reply 0 is left out on both sides: it holds the seed itself, which differs anyway and would
    // make this check pass even if the battles were the same.
    EXPECT_NE(std::vector(different.replies.begin() + 1, different.replies.end()),
              std::vector(drawn.replies.begin() + 1, drawn.replies.end()));
}
