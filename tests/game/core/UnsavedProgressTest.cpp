/*
 * Runs console commands through an engine whose settings live in a scratch folder, on a disk the
 * test can declare full. A refused save must show up twice: as an error in the command's JSON
 * reply and as a toast that stays up while nothing can be saved. Once there is room again, the
 * toast must go and the value must be on disk.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Console.h"
#include "engine/core/Engine.h"
#include "engine/settings/ProfileFolder.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "game/core/GameManager.h"
#include "game/core/ProcessState.h"
#include "game/core/Toast.h"
#include "game/scenes/GameScenes.h"
#include "tests/engine/settings/TestDisk.h"
#include "tests/engine/settings/ScratchFolder.h"

namespace {

struct UnsavedProgress : ::testing::Test {
    engine::testing::ScratchFolder folder;
    engine::testing::TestDisk disk;
    // Members are built in order: the store opens inside the folder, and the console keeps using
    // this engine, so both must stay declared around it as they are.
    engine::Engine engine{engine::SqliteSettingsStore::open(folder.path() / engine::kSettingsFileName)};
    Console console{engine, [this] { engine.step(); }};

    UnsavedProgress() {
        ProcessState::Reset();
        register_game_scenes(engine);
        engine.load_scene_now(0);
        console.advance_frames(2);
    }
    nlohmann::json run(const std::string& line) { return nlohmann::json::parse(*console.execute(line)); }
    bool toast_warns() { return Toast::instance && Toast::instance->showing_message() == GameManager::UnsavedMessage; }
};

TEST_F(UnsavedProgress, ToastAndConsoleSayItWhileTheDiskIsFullAndSavingResumesAfter) {
    EXPECT_FALSE(run("set coin 5").contains("error"));
    disk.set_full(true);
    const auto refused = run("set coin 6");
    ASSERT_TRUE(refused.contains("error")) << refused.dump();
    EXPECT_NE(refused["error"].get<std::string>().find("cannot save 'coin'"), std::string::npos);
    EXPECT_EQ(run("get coin")["value"], 6) << "the game reads what it wrote";

    console.advance_frames(2);
    EXPECT_TRUE(toast_warns());
    console.advance_frames(600);
    EXPECT_TRUE(toast_warns()) << "the warning stays while nothing is saved";

    disk.set_full(false);
    console.advance_frames(90);  // the toast's hide animation takes a second
    EXPECT_FALSE(toast_warns());
    EXPECT_TRUE(Toast::instance->queue.empty());
    // A second store on the same file reads what reached the disk, not the running game's memory:
    // the 6 refused earlier was written without another command.
    EXPECT_EQ(engine::SqliteSettingsStore::open(folder.path() / engine::kSettingsFileName)->get_int("coin"), 6);
}

}  // namespace
