#include <gtest/gtest.h>

#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "tests/game/hud/HudGame.h"

namespace {

template <class Side>
int living(const Side* side) {
    return side ? static_cast<int>(side->list_active_monsters.size() + side->list_active_warriors.size()) : 0;
}

struct Knockouts {
    int players;
    int enemies;
    int heard;
};

// Fights the level on this board to its end: who fell on each side, and how often a fall was heard.
Knockouts fight_out(int level_index, const std::vector<HudGame::Creature>& board) {
    HudGame game;
    game.play(0, level_index, board);
    game.tap("fightBtn");
    game.step();
    const int players = living(Players::Instance.get()), enemies = living(Enemies::Instance.get());
    EXPECT_TRUE(game.run_until([] { return Players::Instance && Players::Instance->battle_ended; }, 60.0));
    const auto& played = game.t.engine.audio().played();
    return {players - living(Players::Instance.get()), enemies - living(Enemies::Instance.get()),
            played.contains("fall") ? played.at("fall") : 0};
}

// Each knock-out is heard, whichever side it hits: a strong monster clears the first level,
// a lone level-1 monster falls to the third.
TEST(FallSound, EveryKnockOutOnEitherSideIsHeard) {
    const Knockouts win = fight_out(0, {{12, 'm', 6}});
    EXPECT_EQ(win.players, 0);
    EXPECT_GE(win.enemies, 1);
    EXPECT_EQ(win.heard, win.enemies);

    const Knockouts loss = fight_out(2, {{12, 'm', 1}});
    EXPECT_EQ(loss.players, 1);
    EXPECT_EQ(loss.heard, loss.players + loss.enemies);
}

}  // namespace
