#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

const fs::path kScript = fs::path(MERGEFRONT_SOURCE_DIR) / "tests" / "e2e" / "tutorial_levels_1_2.txt";

// The script's commands in order, comments and blank lines left out: one reply each.
std::vector<std::string> commands() {
    std::vector<std::string> out;
    std::ifstream in(kScript);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') out.push_back(line);
    return out;
}

bool shown(const nlohmann::json& hud, const char* button) { return hud["buttons"][button]["shown"].get<bool>(); }

}  // namespace

// A fresh player goes through levels 1 and 2 pressing and dragging only what the tutorial
// points at; every drag of the script is the hand's drag of the hud reply before it.
TEST(TutorialRun, AFreshPlayerFollowsTheTutorialThroughLevelsOneAndTwo) {
    const engine::testing::ScratchFolder folder;
    const ProgramRun run = run_mergefront_file(folder.path() / "profile", kScript);
    ASSERT_EQ(run.exit_code, 0) << run.dump();
    const std::vector<std::string> script = commands();
    ASSERT_EQ(run.replies.size(), script.size()) << run.dump();
    for (const auto& reply : run.replies) EXPECT_FALSE(reply.contains("error")) << reply.dump();

    int drags = 0;
    const nlohmann::json* last_hud = nullptr;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] == "hud") last_hud = &run.replies[i];
        if (!script[i].starts_with("drag ")) continue;
        ASSERT_NE(last_hud, nullptr);
        const auto& hand = (*last_hud)["tutorial"]["hand"];
        ASSERT_TRUE(hand["shown"].get<bool>()) << script[i];
        EXPECT_EQ(script[i], "drag " + std::to_string(hand["from"].get<int>()) + " " + std::to_string(hand["to"].get<int>()));
        ++drags;
    }
    EXPECT_EQ(drags, 1);

    const auto huds = replies_with(run.replies, "tutorial");
    ASSERT_EQ(huds.size(), 6u);
    // Level 1, first play: the fight button pulses and no buy button shows.
    EXPECT_EQ(huds[0]["level"], "LEVEL 1/150");
    EXPECT_EQ(huds[0]["tutorial"]["step"], "fight");
    EXPECT_TRUE(huds[0]["tutorial"]["pulsing"]["fight"]);
    for (const char* face : {"btn_warrior_", "btn_monster_", "btn_warrior_ads", "btn_monster_ads"})
        EXPECT_FALSE(shown(huds[0], face)) << face;
    // Level 2 after a first-try win: buy a monster on the dimmed screen.
    EXPECT_EQ(huds[1]["level"], "LEVEL 2/150");
    EXPECT_EQ(huds[1]["tutorial"]["step"], "buy_monster");
    EXPECT_TRUE(huds[1]["tutorial"]["dimmed"]);
    EXPECT_TRUE(huds[1]["tutorial"]["pulsing"]["monster"]);
    EXPECT_TRUE(shown(huds[1], "addMonsterTutorialBtn"));
    EXPECT_FALSE(shown(huds[1], "fightBtn"));
    EXPECT_EQ(huds[1]["buttons"]["addMonsterTutorialBtn"]["caption"], "MONSTER <sprite=\"ic_coin\" index=0>4 Buy a monster!");
    // Then the hand shows the merge; the merge ends it and the fight button pulses.
    EXPECT_EQ(huds[2]["tutorial"]["step"], "merge");
    EXPECT_FALSE(huds[2]["tutorial"]["dimmed"]);
    EXPECT_EQ(huds[2]["tutorial"]["hand"]["words"], "Drag a monster onto its twin to merge");
    EXPECT_EQ(huds[3]["tutorial"]["step"], "fight");
    EXPECT_FALSE(huds[3]["tutorial"]["hand"]["shown"]);
    EXPECT_EQ(huds[3]["tutorial"]["hand"]["words"], "");
    EXPECT_TRUE(huds[3]["tutorial"]["pulsing"]["fight"]);
    EXPECT_TRUE(huds[3]["panels"]["new_character_monster_panel"]);
    // Level 2 again with the merge learnt: no step, the buy buttons are the player's.
    EXPECT_EQ(huds[4]["level"], "LEVEL 2/150");
    EXPECT_EQ(huds[4]["tutorial"]["step"], "none");
    EXPECT_TRUE(shown(huds[4], "btn_warrior_"));
    EXPECT_TRUE(shown(huds[4], "fightBtn"));
    // Level 3: the tutorial is done and the meta buttons show.
    EXPECT_EQ(huds[5]["level"], "LEVEL 3/150");
    EXPECT_TRUE(huds[5]["tutorial"]["done"]);
    EXPECT_TRUE(shown(huds[5], "btn_daily_task"));
}
