#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {
// Runs the real program headless on a script and returns its standard output.
std::string run_mergefront(const fs::path& profile, const std::string& script, int* exit_code = nullptr,
                           const std::string& options = "") {
    const fs::path script_file = profile.parent_path() / (profile.filename().string() + ".txt");
    std::ofstream(script_file) << script;
    const std::string command = std::string(MERGEFRONT_BINARY) + " --headless --profile '" + profile.string() +
                                "' --script '" + script_file.string() + "' " + options + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = pclose(pipe);
    if (exit_code) *exit_code = WEXITSTATUS(status);
    return out;
}

fs::path fresh_folder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("mergefront-e2e-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    return folder;
}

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
    const fs::path profile = fresh_folder("fresh");
    const std::string out = run_mergefront(profile, "wait 7.5\nscene\nbogus command\nquit\n");
    std::istringstream lines(out);
    std::string line;
    std::vector<nlohmann::json> replies;
    while (std::getline(lines, line)) replies.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(replies.size(), 4u) << out;
    EXPECT_EQ(replies[1]["name"], "levels");
    EXPECT_TRUE(replies[2].contains("error"));

    EXPECT_EQ(stored_int(profile / "profile.db", "coin"), 10);
    EXPECT_EQ(stored_int(profile / "profile.db", "monster_type12"), 1);
    EXPECT_EQ(stored_int(profile / "profile.db", "key_is_first_time"), 0);

    std::ifstream analytics(profile / "analytics.jsonl");
    bool found = false;
    while (std::getline(analytics, line)) {
        auto event = nlohmann::json::parse(line);
        if (event["name"] == "qor_screen_view" && event["params"][1]["value"] == "loading_screen") {
            found = true;
            EXPECT_NEAR(event["params"][2]["value"].get<double>(), 7.0, 0.1);  // the splash's seven seconds
        }
    }
    EXPECT_TRUE(found);
    fs::remove_all(profile);
}

TEST(HeadlessRun, ValuesSurviveARestart) {
    const fs::path profile = fresh_folder("restart");
    run_mergefront(profile, "frames 2\nset coin 1234\nquit\n");
    const std::string out = run_mergefront(profile, "get coin\nquit\n");
    EXPECT_NE(out.find("\"value\":1234"), std::string::npos) << out;
    fs::remove_all(profile);
}

TEST(HeadlessRun, DamagedSaveFileIsReportedAndLeftAlone) {
    const fs::path profile = fresh_folder("damaged");
    fs::create_directories(profile);
    const std::string garbage(4096, 'x');
    std::ofstream(profile / "profile.db", std::ios::binary) << garbage;
    int exit_code = 0;
    run_mergefront(profile, "quit\n", &exit_code);
    EXPECT_NE(exit_code, 0);
    std::ifstream in(profile / "profile.db", std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, garbage);
    fs::remove_all(profile);
}

// Five creatures against level 12's line-up: whom each creature goes for is a random choice.
const std::string kRandomBattle =
    "net online\ndebug level 12\ndebug place monster 4\ndebug place monster 4\ndebug place warrior 4\n"
    "debug place warrior 4\ndebug place monster 4\nfight\nframes 200\nboard\nbattle\nbattle wait 120\nquit\n";

TEST(HeadlessRun, ABadSeedStopsTheProgramBeforeItStarts) {
    const fs::path profile = fresh_folder("bad-seed");
    int exit_code = 0;
    EXPECT_EQ(run_mergefront(profile, "quit\n", &exit_code, "--seed -5"), "");
    EXPECT_EQ(exit_code, 2);
    fs::remove_all(profile);
}

TEST(HeadlessRun, ARunReplaysExactlyFromItsSeed) {
    // A run given no seed draws one; the console tells it.
    const fs::path profile = fresh_folder("seed");
    const std::string drawn = run_mergefront(profile, "seed\n" + kRandomBattle);
    const std::uint64_t seed = nlohmann::json::parse(drawn.substr(0, drawn.find('\n')))["seed"].get<std::uint64_t>();
    fs::remove_all(profile);

    const std::string again = run_mergefront(profile, "seed\n" + kRandomBattle, nullptr, "--seed " + std::to_string(seed));
    EXPECT_EQ(again, drawn);
    fs::remove_all(profile);

    // The console's seed command starts the sequence again, whatever the command line said.
    const std::string other = std::to_string(seed + 1);
    EXPECT_EQ(run_mergefront(profile, "seed " + std::to_string(seed) + "\n" + kRandomBattle, nullptr, "--seed " + other),
              drawn);
    fs::remove_all(profile);

    const std::string different = run_mergefront(profile, "seed\n" + kRandomBattle, nullptr, "--seed " + other);
    EXPECT_NE(different.substr(different.find('\n')), drawn.substr(drawn.find('\n')));
    fs::remove_all(profile);
}
