/*
 * Plays merges through the HUD and follows what a newly reached level brings: the reveal panel,
 * its stats and gem reward, the logged events and the summon button. The profile's active counts
 * hold the level already reached for each kind, so a test sets them first to decide whether a
 * merge counts as new. The board's game_run is false while a panel is up, and claiming or closing
 * sets it back.
 */
#include "game/hud/NewCharacterPanel.h"

#include <gtest/gtest.h>

#include "game/hud/NewCharacterMonster.h"
#include "game/hud/NewCharacterWarrior.h"
#include "tests/game/hud/HudGame.h"

namespace {

struct RevealGame : HudGame {
    NewCharacterMonster& monster_panel() { return *hud().new_character_monster_panel->get_component<NewCharacterMonster>(); }
    NewCharacterWarrior& warrior_panel() { return *hud().new_character_warrior_panel->get_component<NewCharacterWarrior>(); }
    // Index of the first active showcase entry, or -1 when none is active; entry 0 stands for
    // level 2.
    int shown_entry(const NewCharacterPanel& panel) {
        for (std::size_t k = 0; k < panel.showcase.size(); ++k)
            if (panel.showcase[k]->active_self()) return static_cast<int>(k);
        return -1;
    }
};

struct StatCase {
    int value;
    const char* text;
};

}  // namespace

// Whole thousands or millions are kept and the rest is dropped before the ".0" is added: 1999
// gives 1.0K, and 999999 stays at 999.0K instead of rounding up to a million.
TEST(NewCharacterPanel, StatTextCountsThousandsAndMillionsCut) {
    const StatCase cases[] = {{0, "0"}, {999, "999"}, {1000, "1.0K"}, {1999, "1.0K"}, {999999, "999.0K"},
                              {1000000, "1.0M"}, {2500000, "2.0M"}};
    for (const StatCase& c : cases) EXPECT_EQ(NewCharacterPanel::StatText(c.value), c.text) << c.value;
}

TEST(NewCharacterPanel, FirstMergeRevealsLevelTwoOncePaysItsGemsAndBringsTheSummonButton) {
    RevealGame game;
    game.play(0, 2, {{3, 'm', 1}, {4, 'm', 1}});
    // Both counts at 1 make level 2 new and this unlock the first one, which is what brings the
    // summon button.
    game.profile().set_count_active_monster(1);
    game.profile().set_count_active_warrior(1);
    const int gems_before = game.profile().get_gem();
    game.drag(3, 4);
    UiManager& hud = game.hud();
    // The close-up, then the panel half a second after the HUD was asked.
    ASSERT_TRUE(game.run_until([&] { return HudGame::shown(hud.new_character_monster_panel); }, 8.0));
    EXPECT_EQ(game.profile().get_count_active_monster(), 2);  // raised once
    EXPECT_FALSE(game.board().game_run);
    NewCharacterMonster& panel = game.monster_panel();
    EXPECT_EQ(game.shown_entry(panel), 0);
    // The stat and gem lists are indexed by level minus one, so [1] is level 2.
    EXPECT_EQ(panel.textDamge->text, NewCharacterPanel::StatText(hud.listDamgeMonster[1]));
    EXPECT_EQ(panel.textHealth->text, NewCharacterPanel::StatText(hud.listHealthMonster[1]));
    EXPECT_EQ(panel.countGemReward, hud.listGemClaimNewMerge[1]);
    EXPECT_GT(panel.countGemReward, 0);
    EXPECT_EQ(panel.textGemClaim->text, std::to_string(panel.countGemReward));
    const auto unlock = game.events("qor_unlock_achievement");
    ASSERT_EQ(unlock.size(), 1u);
    EXPECT_EQ(HudGame::text(unlock[0], 0), "level_3");
    EXPECT_EQ(HudGame::text(unlock[0], 1), "wumple_2");
    EXPECT_FALSE(HudGame::shown(hud.summonBtn));

    game.tap("btnClaim");
    EXPECT_FALSE(HudGame::shown(hud.new_character_monster_panel));
    EXPECT_TRUE(game.board().game_run);
    EXPECT_EQ(game.profile().get_gem(), gems_before + panel.countGemReward);  // stored at once
    EXPECT_EQ(hud.txt_gem->text, std::to_string(gems_before));               // shown as the gems land
    const auto paid = game.events("qor_using_currency");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(HudGame::text(paid[0], 2), "gem");
    EXPECT_EQ(HudGame::integer(paid[0], 3), panel.countGemReward);
    EXPECT_EQ(HudGame::text(paid[0], 4), "merge");
    // Two seconds let the gems land, so the text and the level's total catch up with the profile.
    game.seconds(2.0);
    EXPECT_EQ(hud.txt_gem->text, std::to_string(gems_before + panel.countGemReward));
    EXPECT_EQ(hud.TotalGemAdditionInLevel(), panel.countGemReward);
    EXPECT_TRUE(HudGame::shown(hud.summonBtn));
    // The count and the unlock event are checked again because claiming must not repeat the
    // unlock.
    EXPECT_EQ(game.profile().get_count_active_monster(), 2);
    EXPECT_EQ(game.events("qor_unlock_achievement").size(), 1u);
}

TEST(NewCharacterPanel, AWarriorUnlockAfterAMonsterOneBringsNoSecondSummonAndFramesLevelsUpToNine) {
    RevealGame game;
    game.play(0, 2, {{3, 'w', 1}, {4, 'w', 1}});
    game.profile().set_count_active_monster(2);
    game.profile().set_count_active_warrior(1);
    // Hidden by hand, so that the check after the claim can tell whether the unlock showed it.
    game.hud().summonBtn->game_object().set_active(false);
    game.drag(3, 4);
    ASSERT_TRUE(game.run_until([&] { return HudGame::shown(game.hud().new_character_warrior_panel); }, 8.0));
    NewCharacterWarrior& panel = game.warrior_panel();
    EXPECT_EQ(game.shown_entry(panel), 0);
    EXPECT_TRUE(panel.frame->active_self());
    EXPECT_FALSE(panel.lightObj->active_self());
    EXPECT_EQ(HudGame::text(game.events("qor_unlock_achievement")[0], 1), "brazzon_2");
    game.tap("btnClaim");
    game.seconds(2.0);
    EXPECT_FALSE(HudGame::shown(game.hud().summonBtn));  // counts 2 and 2: not the first unlock

    // Levels 9 and 10: the frame gives way to the light.
    for (const auto& [level, framed] : {std::pair{9, true}, std::pair{10, false}}) {
        // The count is set and the panel opened straight from the HUD, so high levels need no
        // merges.
        game.profile().set_count_active_warrior(level);
        game.hud().show_panel_new_character_warrior();
        // Longer than the half second the panel waits before it shows.
        game.seconds(0.6);
        // Entries start at level 2, so level 9 is entry 7 and level 10 is entry 8.
        EXPECT_EQ(game.shown_entry(panel), level - 2);
        EXPECT_EQ(panel.frame->active_self(), framed) << level;
        EXPECT_EQ(panel.lightObj->active_self(), !framed) << level;
        game.hud().btn_close_new_character_warrior_panel();
        EXPECT_TRUE(game.board().game_run);
    }
}
