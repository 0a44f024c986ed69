// Kills the real program at random moments while it buys, moves and merges creatures, then checks that the
// save is whole: the file passes SQLite's integrity check, its coins, prices and board belong to the same
// purchases, and the next start restores exactly the board that was stored. 50 kills by default;
// MERGEFRONT_KILLS=1000 (or scripts/kill-loop 1000) runs a longer loop.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStartCoins = 100'000'000;

int kills_to_run() {
    const char* asked = std::getenv("MERGEFRONT_KILLS");
    return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 50;
}

// What a save holds, read the way the game reads it (the journal replayed).
struct StoredProfile {
    std::string integrity;
    std::map<std::string, long long> ints;

    long long get(const std::string& key) const {
        const auto it = ints.find(key);
        return it != ints.end() ? it->second : 0;
    }
};

StoredProfile read_profile(const fs::path& db) {
    StoredProfile profile;
    sqlite3* handle = nullptr;
    sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) profile.integrity = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(handle, "SELECT key, value FROM prefs WHERE typeof(value) = 'integer'", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        profile.ints[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = sqlite3_column_int64(statement, 1);
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return profile;
}

// The coins all n purchases of one family cost: 4, 132, 260, ... (the price rises by 128 each time).
long long cost_of(long long n) {
    return 4 * n + 64 * n * (n - 1);
}

// Purchases, moves and merges keep these in step, frame by frame: a torn frame breaks one of them.
std::string torn(const StoredProfile& p) {
    const long long monsters_bought = (p.get("coin_monster") - 4) / 128;
    const long long warriors_bought = (p.get("coin_warrior") - 4) / 128;
    if (p.get("coin") != kStartCoins - cost_of(monsters_bought) - cost_of(warriors_bought)) {
        return "coins do not match the prices paid";
    }
    // A merge turns two creatures of a level into one of the next: the board's weight only grows by purchases.
    long long weight = 0;
    for (int slot = 0; slot < 15; ++slot) {
        for (const char* family : {"monster_type", "warrior_type"}) {
            const long long level = p.get(family + std::to_string(slot));
            if (level > 0) weight += 1LL << (level - 1);
        }
    }
    if (weight != 1 + monsters_bought + warriors_bought) return "the board does not hold what was bought";
    return "";
}

std::string random_actions(std::mt19937& random) {
    std::string script = "net online\ndebug level 3\n";
    std::uniform_int_distribution<int> cell(0, 14), kind(0, 9);
    for (int i = 0; i < 400; ++i) {
        const int k = kind(random);
        if (k < 2) script += "tap btn_monster_\n";
        else if (k < 4) script += "tap btn_warrior_\n";
        else script += "drag " + std::to_string(cell(random)) + " " + std::to_string(cell(random)) + "\n";
    }
    return script + "quit\n";
}

// The board as the next start restores it, cell by cell, in the stored numbering.
std::map<std::string, long long> restored_board(const fs::path& folder) {
    const ProgramRun run = run_mergefront(folder, "debug level 3\nquit\n");
    std::map<std::string, long long> board;
    if (run.replies.empty() || !run.replies[0].contains("slots")) return board;
    for (const auto& cell : run.replies[0]["slots"]) {
        const std::string slot = std::to_string(cell["slot"].get<int>());
        const bool monster = cell["family"] == "monster", warrior = cell["family"] == "warrior";
        board["monster_type" + slot] = monster ? cell["level"].get<long long>() : 0;
        board["warrior_type" + slot] = warrior ? cell["level"].get<long long>() : 0;
    }
    return board;
}

// A stored slot holding both families shows its monster, as the board loader does.
std::map<std::string, long long> stored_board(const StoredProfile& p) {
    std::map<std::string, long long> board;
    for (int slot = 0; slot < 15; ++slot) {
        const std::string m = "monster_type" + std::to_string(slot), w = "warrior_type" + std::to_string(slot);
        board[m] = p.get(m);
        board[w] = p.get(m) > 0 ? 0 : p.get(w);
    }
    return board;
}

TEST(KillLoop, RandomKillsWhileBuyingAndMergingNeverTearOrLoseTheSave) {
    engine::testing::ScratchFolder folder;
    const fs::path db = folder.path() / "profile.db";
    ASSERT_EQ(run_mergefront(folder.path(), "net online\ndebug level 3\nset coin " + std::to_string(kStartCoins) +
                                                "\nquit\n").exit_code,
              0);

    std::mt19937 random(20261224);
    // One whole run, unkilled, sets the pace: kills fall anywhere inside a run however fast the build is
    // (a sanitizer build is many times slower).
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(run_mergefront(folder.path(), random_actions(random)).exit_code, 0);
    const auto whole_run_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start).count();
    std::uniform_int_distribution<long long> kill_after_ms(whole_run_ms / 20, whole_run_ms * 9 / 10);
    const fs::path script = folder.path() / "actions.txt";
    int killed = 0, torn_saves = 0, lost_boards = 0;
    const int kills = kills_to_run();
    for (int run = 0; run < kills; ++run) {
        std::ofstream(script) << random_actions(random);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            execl(MERGEFRONT_BINARY, MERGEFRONT_BINARY, "--headless", "--profile", folder.path().c_str(), "--script",
                  script.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kill_after_ms(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) ++killed;

        const StoredProfile stored = read_profile(db);
        const std::string problem = stored.integrity != "ok" ? "integrity: " + stored.integrity : torn(stored);
        if (!problem.empty()) {
            ++torn_saves;
            ADD_FAILURE() << "run " << run << ": " << problem;
        }
        if (restored_board(folder.path()) != stored_board(stored)) {
            ++lost_boards;
            ADD_FAILURE() << "run " << run << ": the next start did not restore the stored board";
        }
        if ((run + 1) % 100 == 0) std::fprintf(stderr, "kill loop: %d of %d runs\n", run + 1, kills);
    }
    std::printf("kill loop: %d runs, %d killed mid-play, %d torn, %d lost\n", kills, killed, torn_saves, lost_boards);
    EXPECT_GT(killed, kills / 2) << "most runs must end by a kill, not by finishing their script";
    EXPECT_GT(read_profile(db).get("coin_monster"), 4) << "the runs bought nothing";
}

}  // namespace
