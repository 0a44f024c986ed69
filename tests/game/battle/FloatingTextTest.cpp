#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/battle/FloatingText.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

struct CoinTexts : BattleScene {
    FloatingText pref;
    // The line heights (world units, at birth) of coin texts shown over `creature` now.
    std::vector<float> show(engine::GameObject& creature, int count, float x) {
        std::vector<float> heights;
        for (int i = 0; i < count; ++i) {
            engine::GameObject& text = pref.instantiate(creature);
            text.transform.set_local_position({x, 0.0f, 0.0f});
            pref.show(text, "10$", 1.0f);
            heights.push_back(text.find("Canvas")->transform.position().y);
        }
        return heights;
    }
};

}  // namespace

TEST_F(CoinTexts, TextsBornTogetherStartALineApartAndLoneOnesStayLow) {
    arena_with({{12, 'm', 3}, {0, 'm', 3}});
    engine::GameObject& struck = monster_at(12).game_object();
    std::vector<float> heights = show(struck, 3, 0.2f);
    std::sort(heights.begin(), heights.end());
    EXPECT_GE(heights[1] - heights[0], 0.5f - 1e-4f);
    EXPECT_GE(heights[2] - heights[1], 0.5f - 1e-4f);
    // Far from them, a text starts at its own height.
    const std::vector<float> elsewhere = show(monster_at(0).game_object(), 1, 0.2f);
    EXPECT_NEAR(elsewhere[0] - monster_at(0).game_object().transform.position().y, pref.height, 1e-4f);
    // Once the first ones have risen and faded, the next starts low again.
    seconds(1.1);
    const std::vector<float> later = show(struck, 1, 0.2f);
    EXPECT_NEAR(later[0], heights[0], 1e-4f);
}
