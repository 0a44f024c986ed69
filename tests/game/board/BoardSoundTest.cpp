#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/game/hud/HudGame.h"

namespace {

struct DropCase {
    const char* what;
    int from, to;
    std::map<std::string, int> heard;
};

// What one drag of a finger is heard as: the lift, then the set-down, or the merge's own
// sound in its place. Levels 1 and 2 are unlocked, so the merge reveals nothing.
TEST(BoardSound, ADragIsHeardWhenLiftedAndWhenSetDownOrMerged) {
    const DropCase cases[] = {
        {"a move to an empty cell", 3, 0, {{"pick", 1}, {"place", 1}}},
        {"a drop back on its own cell", 3, 3, {{"pick", 1}, {"place", 1}}},
        {"a drop on a creature it cannot merge with", 3, 5, {{"pick", 1}, {"place", 1}}},
        {"a merge", 3, 4, {{"pick", 1}, {"merge", 1}}},
    };
    for (const DropCase& c : cases) {
        HudGame game;
        game.play(0, 2, {{3, 'm', 1}, {4, 'm', 1}, {5, 'w', 1}});
        game.profile().set_count_active_monster(2);
        const std::map<std::string, int> before = game.t.engine.audio().played();
        game.drag(c.from, c.to);
        std::map<std::string, int> heard;
        for (const auto& [name, count] : game.t.engine.audio().played())
            if (const int more = count - (before.contains(name) ? before.at(name) : 0); more > 0) heard[name] = more;
        EXPECT_EQ(heard, c.heard) << c.what;
    }
}

}  // namespace
