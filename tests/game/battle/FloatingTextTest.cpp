#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/battle/CoinPayment.h"
#include "game/battle/FloatingText.h"
#include "game/core/Utility.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

struct CoinTexts : BattleScene {
    // Where the lines of coin texts shown over `creature` now start (world units).
    std::vector<glm::vec3> show(const FloatingText& pref, engine::GameObject& creature, int count, float x,
                                const std::string& caption = "10$") {
        std::vector<glm::vec3> starts;
        for (int i = 0; i < count; ++i) {
            engine::GameObject& text = pref.instantiate(creature);
            text.transform.set_local_position({x, 0.0f, 0.0f});
            pref.show(text, caption, 1.0f);
            starts.push_back(text.find("Canvas")->transform.position());
        }
        return starts;
    }
    static float bar_height(const engine::GameObject& creature) { return creature.find("HealthBar")->transform.position().y; }
    // The newest coin text over `creature`: the line's height at birth.
    static float newest_text_height(const engine::GameObject& creature) {
        const engine::GameObject* newest = nullptr;
        for (const auto& child : creature.children())
            if (child->name == "TextCoin") newest = child.get();
        return newest ? newest->find("Canvas")->transform.position().y : -1.0f;
    }
};

}  // namespace

TEST_F(CoinTexts, TextsBornTogetherStartALineOrACaptionApartAndLoneOnesStayLow) {
    arena_with({{12, 'm', 3}, {0, 'm', 3}});
    engine::GameObject& struck = monster_at(12).game_object();
    const FloatingText& own = monster_at(12).text_pref;
    const std::vector<glm::vec3> together = show(own, struck, 4, 0.2f);
    for (std::size_t i = 0; i < together.size(); ++i)
        for (std::size_t j = i + 1; j < together.size(); ++j) {
            const glm::vec3 d = glm::abs(together[i] - together[j]);
            EXPECT_TRUE(d.y >= 0.5f - 1e-4f || d.x >= 1.0f - 1e-4f) << "texts " << i << " and " << j << " overlap";
        }
    const float lowest = std::min_element(together.begin(), together.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
    // Far from them, a text starts at its own height.
    const std::vector<glm::vec3> elsewhere = show(own, monster_at(0).game_object(), 1, 0.2f);
    EXPECT_NEAR(elsewhere[0].y - monster_at(0).game_object().transform.position().y, own.height, 1e-4f);
    // Once the first ones have risen and faded, the next starts low again.
    seconds(1.1);
    const std::vector<glm::vec3> later = show(own, struck, 1, 0.2f);
    EXPECT_NEAR(later[0].y, lowest, 1e-4f);
}

TEST_F(CoinTexts, TwoTextsSideBySideKeepAsMuchRoomAsTheirCaptionsTake) {
    arena_with({{12, 'm', 3}});
    engine::GameObject& struck = monster_at(12).game_object();
    const FloatingText& own = monster_at(12).text_pref;
    constexpr float kApart = 1.1f;  // world units between the two texts' middles
    struct Case {
        std::string caption;
        bool room_enough;  // both fit side by side at their own height
    };
    for (const Case& c : {Case{"10$", true}, Case{"15851$", false}}) {
        seconds(1.1);  // the round before has risen and faded
        engine::Text measured;
        measured.text = c.caption;
        measured.font_size = own.font_size;
        measured.bold = true;
        const float width = measured.preferred_width() * 0.01f;  // a canvas pixel is a hundredth of a unit
        ASSERT_EQ(width < kApart, c.room_enough) << c.caption;
        const glm::vec3 left = show(own, struck, 1, 0.0f, c.caption).front();
        const glm::vec3 right = show(own, struck, 1, kApart, c.caption).front();
        const glm::vec3 d = glm::abs(left - right);
        EXPECT_TRUE(d.y >= 0.5f - 1e-4f || d.x >= width) << c.caption << ": the two overlap";
        if (c.room_enough) {
            EXPECT_NEAR(d.y, 0.0f, 1e-4f) << c.caption << ": both stay at their own height";
        }
    }
}

TEST_F(CoinTexts, ATextThatWouldStartOnABarStartsClearAboveIt) {
    arena_with({{12, 'm', 3}});
    engine::GameObject& struck = monster_at(12).game_object();
    FloatingText low = monster_at(12).text_pref;
    low.height = bar_height(struck) - struck.transform.position().y;  // right on the bar
    const float start = show(low, struck, 1, 0.0f).front().y;
    // Half a caption and the bar's own half height at least, so its rise never crosses the bar.
    EXPECT_GE(start - bar_height(struck), 0.3f);
}

TEST_F(CoinTexts, ATextWithNoRoomAboveStartsLowerRatherThanClimbUnderTheCounters) {
    arena_with({{12, 'm', 3}});
    engine::GameObject& struck = monster_at(12).game_object();
    const engine::Camera& camera = *engine::Camera::main();
    const float counters_bottom = camera.viewport.y * 0.14f;
    const auto screen_y = [&](float height) { return camera.world_to_screen(struck.transform.position() + glm::vec3(0.0f, height, 0.0f)).y; };
    // A template whose text would start just below the counters: any place above climbs under them.
    FloatingText high = monster_at(12).text_pref;
    while (screen_y(high.height) > counters_bottom + 40.0f) high.height += 0.05f;
    const float start = show(high, struck, 1, 0.0f).front().y - struck.transform.position().y;
    EXPECT_LT(start, high.height - 0.25f) << "it starts lower down";
    EXPECT_GT(screen_y(start), counters_bottom + 40.0f);
}

TEST_F(CoinTexts, AHitPaysItsTextAboveTheStruckCreaturesOwnBarWhateverStruckIt) {
    Utility::CurGameMode = Utility::GameMode::Main;
    arena_with({{12, 'm', 1}, {0, 'm', 20}});
    // A level-1 monster's text template starts below a level-20 monster's bar.
    const FloatingText& small_striker = monster_at(12).text_pref;
    engine::GameObject& big = monster_at(0).game_object();
    ASSERT_LT(small_striker.height, bar_height(big) - big.transform.position().y);
    CoinPayment::pay(big, small_striker, 10);
    EXPECT_GT(newest_text_height(big), bar_height(big));
    EXPECT_NEAR(newest_text_height(big) - big.transform.position().y, monster_at(0).text_pref.height, 1e-4f) << "its own height";
}
