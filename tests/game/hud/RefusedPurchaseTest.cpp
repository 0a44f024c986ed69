#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/RectTransform.h"
#include "tests/game/hud/HudGame.h"

namespace {

// Where a face stands over the frames of its shake, and the sounds the press made.
struct Press {
    float widest_swing = 0.0f;
    bool back_home = false;
    std::map<std::string, int> sounds;
};

Press press_and_watch(HudGame& game, engine::GameObject& face, void (UiManager::*press)()) {
    auto* rect = face.get_component<engine::RectTransform>();
    const glm::vec2 home = rect->anchored_position;
    const std::map<std::string, int> before = game.t.engine.audio().played();
    (game.hud().*press)();
    Press seen;
    for (int frame = 0; frame < 30; ++frame) {
        game.step();
        seen.widest_swing = std::max(seen.widest_swing, std::abs(rect->anchored_position.x - home.x));
    }
    seen.back_home = rect->anchored_position == home;
    for (const auto& [name, count] : game.t.engine.audio().played())
        if (count > (before.contains(name) ? before.at(name) : 0)) seen.sounds[name] = count - (before.contains(name) ? before.at(name) : 0);
    return seen;
}

// A coin face pressed without the coins for it (the tutorial's face can be): the buy
// button's own "deploy", then the "cannot" cue, and the face shakes; nothing is bought.
TEST(HudRefusedPurchase, ShortOfCoinsSoundsCannotAndShakesTheFace) {
    HudGame game;
    game.play(0, 2, {{12, 'm', 1}});
    game.hud().btn_monster_ads->set_active(false);
    game.hud().btn_monster_->set_active(true);
    const Press seen = press_and_watch(game, *game.hud().btn_monster_, &UiManager::btn_add_monster);
    EXPECT_EQ(seen.sounds, (std::map<std::string, int>{{"deploy", 1}, {"cannot", 1}}));
    EXPECT_GT(seen.widest_swing, 8.0f);
    EXPECT_TRUE(seen.back_home);
    EXPECT_EQ(game.creatures('m'), 1);
    EXPECT_EQ(game.profile().getcoin(), 0);
}

// A full board takes no creature: the face shakes, silently, as a full board has always been.
TEST(HudRefusedPurchase, FullBoardShakesTheFaceWithoutASound) {
    HudGame game;
    game.play(1000, 2, HudGame::full_board());
    const Press seen = press_and_watch(game, *game.hud().btn_warrior_, &UiManager::btn_add_warrior);
    EXPECT_TRUE(seen.sounds.empty());
    EXPECT_GT(seen.widest_swing, 8.0f);
    EXPECT_TRUE(seen.back_home);
    EXPECT_EQ(game.profile().getcoin(), 1000);
}

}  // namespace
