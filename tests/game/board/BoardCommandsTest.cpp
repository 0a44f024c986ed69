/*
 * Tests the board's text commands in two ways. The BoardCommands tests feed lines to a console
 * inside the test process, over the real scene and an in-memory profile, and read the JSON
 * replies. The BoardRestart tests run the whole program with a script of lines, so that a profile
 * on disk or a broken data file goes through a real start. Slots are numbered 0 to 14, and a fresh
 * profile begins with one level 1 monster on slot 12, which the expected numbers build on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/Console.h"
#include "app/commands/BoardCommands.h"
#include "game/content/GameContent.h"
#include "tests/engine/settings/ScratchFolder.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

struct BoardCommands : BoardScene {
    // The callback lets a command advance the game by a frame. The engine belongs to the base
    // class and is therefore built before this member refers to it.
    Console console{engine, [this] { engine.step(); }};
    BoardCommands() {
        add_board_commands(console);
        load();
    }
    // Needs a line that gets a reply, as the result is dereferenced unchecked; a reply that is not
    // JSON throws and fails the test.
    nlohmann::json run(const std::string& line) { return nlohmann::json::parse(*console.execute(line)); }
};

}  // namespace

TEST_F(BoardCommands, DragMovesThroughTheRealInputAndBoardReportsTheResult) {
    const auto reply = run("drag 12 3");
    EXPECT_EQ(reply["slots"][3]["family"], "monster");
    EXPECT_EQ(reply["slots"][3]["level"], 1);
    EXPECT_TRUE(reply["slots"][12]["family"].is_null());
    // The vacated cell is appended to the list of empty ones, not sorted in, so the last entry is
    // 12 and not 14.
    EXPECT_EQ(reply["empty"].back(), 12);
    EXPECT_EQ(reply["empty"].front(), 0);
    EXPECT_EQ(reply["players"]["monsters"], 1);
    EXPECT_TRUE(reply["game_run"]);
    // Asking for the board changes nothing, so the same state comes back in full.
    EXPECT_EQ(run("board"), reply);
}

TEST_F(BoardCommands, DragOntoTheBinTakesTheCreatureOffTheBoard) {
    const auto reply = run("drag 12 bin");
    EXPECT_TRUE(reply["slots"][12]["family"].is_null());
    EXPECT_EQ(reply["players"]["monsters"], 0);
    // A stored 0 means that no monster is on the slot.
    EXPECT_EQ(stored_monster(12), 0);
}

TEST_F(BoardCommands, DebugPlacesIntoTheFirstEmptyCellAndSaves) {
    auto reply = run("debug place warrior 7");
    EXPECT_EQ(reply["slots"][0]["family"], "warrior");
    EXPECT_EQ(reply["slots"][0]["level"], 7);
    EXPECT_EQ(stored_warrior(0), 7);
    reply = run("debug level 14");
    EXPECT_EQ(reply["level"], 14);
    // The list of levels starts at zero, so level 14 is entry 13.
    const auto& enemies = GameContent::get().levels[13].enemies;
    EXPECT_EQ(reply["enemies"]["monsters"].get<std::size_t>() + reply["enemies"]["warriors"].get<std::size_t>(),
              enemies.size());
    EXPECT_EQ(reply["slots"][0]["family"], "warrior") << "the board came back from the profile";
}

TEST_F(BoardCommands, BadArgumentsAreAnsweredWithTheirProblem) {
    const std::pair<const char*, const char*> cases[] = {
        {"drag 12", "usage: drag I J|bin"},
        {"drag 12 15", "J must be a cell from 0 to 14, got 15"},
        {"drag x 1", "I must be a whole number, got 'x'"},
        {"board now", "usage: board"},
        {"debug place dragon 1", "usage: debug place monster|warrior LEVEL"},
        {"debug place monster 21", "LEVEL must be 1 to 20 for a monster, got 21"},
        {"debug place warrior 0", "LEVEL must be 1 to 18 for a warrior, got 0"},
        {"debug level 151", "N must be a level from 1 to 150, got 151"},
        {"debug", "usage: debug place monster|warrior LEVEL | debug level N"},
    };
    for (const auto& [line, error] : cases) EXPECT_EQ(run(line)["error"], error) << line;
    // Of the 15 cells one is taken from the start, so 14 creatures fill the board. This also
    // relies on none of the rejected lines above having placed anything.
    for (int i = 0; i < 14; ++i) run("debug place monster 1");
    EXPECT_EQ(run("debug place monster 1")["error"], "the board is full");
}

TEST(BoardRestart, RestartingTheProgramRestoresTheBoardExactlyAsLeft) {
    const engine::testing::ScratchFolder folder;
    const fs::path profile = folder.path() / "profile";
    // The placed creatures fill slots 0, 1 and 2 beside the monster on 12. Dragging 12 to 7 is a
    // plain move, 1 to 2 merges two level 4 warriors into a level 5, and 7 to 0 merges two level 1
    // monsters into a level 2.
    const ProgramRun first = run_mergefront(profile,
                                     "debug level 1\n"
                                     "debug place monster 1\n"
                                     "debug place warrior 4\n"
                                     "debug place warrior 4\n"
                                     "drag 12 7\n"
                                     "drag 1 2\n"
                                     "wait 5\n"
                                     "drag 7 0\n"
                                     "wait 5\n"
                                     "board\n"
                                     "quit\n");
    // Each of the eleven lines gets one reply, "quit" too, which puts the reply to "board" at
    // index 9.
    ASSERT_EQ(first.replies.size(), 11u) << first.dump();
    const nlohmann::json before = first.replies[9];
    EXPECT_EQ(before["slots"][0]["level"], 2) << "the monsters merged after the close-up";
    EXPECT_EQ(before["slots"][2]["family"], "warrior");
    EXPECT_EQ(before["slots"][2]["level"], 5) << "the warriors merged";
    // Uses the same profile folder, so the board can come from nowhere but what the first run
    // saved.
    const ProgramRun second = run_mergefront(profile, "debug level 1\nboard\nquit\n");
    ASSERT_EQ(second.replies.size(), 3u) << second.dump();
    EXPECT_EQ(second.replies[1]["slots"], before["slots"]);
    EXPECT_EQ(second.replies[1]["players"], before["players"]);
}

TEST(BoardRestart, BadContentStopsTheGameWithAMessageNamingTheFileAndEntry) {
    const engine::testing::ScratchFolder folder;
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    fs::copy_file(fs::path(MERGEFRONT_SOURCE_DIR) / "data" / "levels.json", data / "levels.json");
    fs::copy_file(fs::path(MERGEFRONT_SOURCE_DIR) / "data" / "challenges.json", data / "challenges.json");
    nlohmann::json creatures = nlohmann::json::parse(std::ifstream(fs::path(MERGEFRONT_SOURCE_DIR) / "data" / "creatures.json"));
    // One bad value in otherwise good data, so the message has to point at exactly this entry.
    creatures["monsters"][4]["health"] = -5;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program reads it.
    std::ofstream(data / "creatures.json") << creatures.dump();
    const ProgramRun run =
        run_mergefront(folder.path() / "profile", "debug level 1\nboard\n", {.environment = {{"MERGEFRONT_DATA_DIR", data.string()}}});
    EXPECT_NE(run.log.find("creatures.json: monsters[4]: 'health' must be 1 to 1000000000, got -5"), std::string::npos)
        << run.log;
    EXPECT_TRUE(run.replies.empty()) << "the game stops before it starts";
    EXPECT_EQ(run.exit_code, 2);
}
