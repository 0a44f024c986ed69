#include <gtest/gtest.h>

#include <string>

#include "tests/game/hud/HudGame.h"

namespace {

// Every button of the HUD's panels clicks when pressed, the ones that open a panel and
// the ones that close it alike.
TEST(ButtonSound, EveryPanelButtonOfTheHudClicks) {
    HudGame game;
    // Two monster levels known: the summon button is on the HUD.
    game.play(1000, 7, {{12, 'm', 1}}, {{"count_monster", 2}});
    const char* presses[] = {"btn_setting", "btn_close_setting",  "btn_card",       "btn_close_card_panel",
                             "summonBtn",   "btn_close_shop_card", "btn_daily_task", "btn_close_daily_task",
                             "btn_add_gem", "btn_close_shop_gem", "BoxRewardCoin"};
    for (const char* name : presses) {
        const int before = game.t.engine.audio().played().contains("button") ? game.t.engine.audio().played().at("button") : 0;
        game.tap(name);
        game.frames(3);
        EXPECT_EQ(game.t.engine.audio().played().at("button"), before + 1) << name;
    }
}

}  // namespace
