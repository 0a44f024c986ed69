/*
 * Tests that tweens on a banner's image, text and rect run from the widget's present value to the
 * target as the engine steps, and are dropped when the widget goes. The fixture puts one banner on
 * the scene's canvas, and run_frames advances the engine that owns the tweens.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

class UiTweensTest : public ::testing::Test, protected test::UiScene {
protected:
    void run_frames(int frames) {
        for (int i = 0; i < frames; ++i) engine.step();
    }
    GameObject& banner = panel(canvas, "Banner", {0, 0, 400, 100});
    Image& image = *banner.get_component<Image>();
    RectTransform& rect = *banner.get_component<RectTransform>();
};

TEST_F(UiTweensTest, EachTweenMovesItsWidgetFromWhereItIsToTheTarget) {
    Text& caption = banner.add_component<Text>();
    image.fill_amount = 0.0f;
    tween::fade(image, 0.0f, 1.0f).set_ease("Linear");
    tween::fade(caption, 0.5f, 1.0f).set_ease("Linear");
    tween::fill(image, 1.0f, 1.0f).set_ease("Linear");
    tween::anchor_pos(rect, {100, 300}, 1.0f).set_ease("Linear");

    // Thirty frames are half of the one-second tweens, so alpha going from 1 to 0.5 reads 0.75.
    // The tolerances allow one frame of drift: 300 units in 60 frames is 5 per frame.
    run_frames(30);
    EXPECT_NEAR(image.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(caption.color.a, 0.75f, 0.01f);
    EXPECT_NEAR(image.fill_amount, 0.5f, 0.02f);
    EXPECT_NEAR(rect.anchored_position.y, 150.0f, 6.0f);
    EXPECT_EQ(image.color.r, 1.0f);  // only alpha fades

    run_frames(31);
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
    EXPECT_FLOAT_EQ(caption.color.a, 0.5f);
    EXPECT_FLOAT_EQ(image.fill_amount, 1.0f);
    EXPECT_EQ(rect.anchored_position, glm::vec2(100, 300));
    EXPECT_EQ(engine.tweens().active_count(), 0u);
}

TEST_F(UiTweensTest, ATweenStopsWhenItsWidgetIsDestroyed) {
    bool completed = false;
    tween::fill(image, 0.0f, 1.0f).on_complete([&] { completed = true; });
    run_frames(10);
    banner.destroy();
    // Runs past the one-second end, where a surviving tween would complete.
    run_frames(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.tweens().active_count(), 0u);
}

}  // namespace
}  // namespace engine
