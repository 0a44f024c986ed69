#include <gtest/gtest.h>

#include "engine/render/Visual.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelEntrance.h"
#include "game/battle/HitReaction.h"
#include "game/board/Cadre.h"
#include "tests/game/hud/HudGame.h"
#include "tests/support/TestEngine.h"

namespace {

// A blow lights the drawing up and squashes it, wider and shorter, then it springs back to rest.
TEST(HitReactionMotion, FlashesAndSquashesThenRestsAndABlowMidWayStartsItOver) {
    TestEngine t;
    engine::Visual& visual = t.scene().create("creature").add_component<engine::Visual>();
    std::weak_ptr<engine::Tween> playing;
    HitReaction::play(visual, playing);
    t.frames(2);
    EXPECT_EQ(visual.flash, 1.0f);
    EXPECT_GT(visual.stretch.x, 1.02f);
    EXPECT_LT(visual.stretch.y, 0.98f);
    EXPECT_NEAR(visual.stretch.x - 1.0f, 1.0f - visual.stretch.y, 1e-5f) << "it keeps its area";
    t.frames(8);
    EXPECT_EQ(visual.flash, 0.0f) << "a short flash";
    HitReaction::play(visual, playing);
    t.frames(2);
    EXPECT_EQ(visual.flash, 1.0f);
    t.frames(20);
    EXPECT_EQ(visual.flash, 0.0f);
    EXPECT_EQ(visual.stretch, glm::vec2(1.0f));
    for (float k : {0.0f, 1.0f}) EXPECT_NEAR(HitReaction::squash_at(k), 0.0f, 0.01f) << k;
    EXPECT_GT(HitReaction::squash_at(0.12f), 0.4f);
}

// A bought creature grows in from small to its own size.
TEST(PopInMotion, ABoughtCreatureGrowsToItsOwnSize) {
    HudGame game;
    game.play(1000, 2, {{12, 'm', 1}});
    game.hud().btn_add_monster();
    const Cadre* cell = nullptr;
    for (auto& c : game.board().list_cadres)
        if (c->has_din && c.get() != game.board().list_cadres[12].get()) cell = c.get();
    ASSERT_TRUE(cell);
    const engine::Transform& body = cell->active_monster->game_object().transform;
    const glm::vec3 rest = game.board().list_cadres[12]->active_monster->game_object().transform.local_scale();
    game.step();
    EXPECT_LT(body.local_scale().y, rest.y * 0.9f);
    game.seconds(0.4);
    EXPECT_EQ(body.local_scale(), rest);
}

// The creature a merge makes grows into its cell too (its level is already known: no close-up).
TEST(PopInMotion, AMergedCreatureGrowsToItsOwnSize) {
    HudGame game;
    game.play(0, 2, {{3, 'm', 1}, {4, 'm', 1}, {5, 'm', 2}});
    game.profile().set_count_active_monster(2);
    const glm::vec3 rest = game.board().list_cadres[5]->active_monster->game_object().transform.local_scale();
    game.drag(3, 4);
    const Cadre& merged = *game.board().list_cadres[4];
    ASSERT_EQ(merged.monster_type, monster_type_enum::level_2);
    const engine::Transform& body = merged.active_monster->game_object().transform;
    EXPECT_LT(body.local_scale().y, rest.y * 0.9f);
    game.seconds(0.4);
    EXPECT_EQ(body.local_scale(), rest);
}

// Each time a panel shows, its veil fades in and its card grows in; both end at their own look.
TEST(PanelEntranceMotion, APanelFadesAndGrowsInEachTimeItShows) {
    HudGame game;
    game.play(0, 2, {{12, 'm', 1}});
    engine::GameObject& panel = *game.hud().setting_panel;
    auto* entrance = panel.get_component<engine::PanelEntrance>();
    ASSERT_TRUE(entrance);
    const float dim = entrance->veil->color.a;
    for (int time = 0; time < 2; ++time) {
        game.hud().btn_open_setting();
        game.step();
        EXPECT_LT(entrance->veil->color.a, dim) << time;
        EXPECT_LT(entrance->card->transform.local_scale().x, 1.0f) << time;
        game.seconds(engine::PanelEntrance::Seconds + 0.05);
        EXPECT_FLOAT_EQ(entrance->veil->color.a, dim) << time;
        EXPECT_EQ(entrance->card->transform.local_scale(), glm::vec3(1.0f)) << time;
        game.tap("btn_close_setting");
    }
}

}  // namespace
