/*
 * Compares rect() with positions worked out by hand from anchors, pivot, offset and scale.
 * Coordinates are canvas pixels with y running down from the top-left corner; the last test also
 * maps them to world units with y up. Rects are read straight after the fields are set, with no
 * engine step between, so they have to follow the current values of the object and its parents.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

void expect_rect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// One rule gives the expected rect on each axis. Size is the anchor span times the parent's size,
// plus size_delta; the pivot sits at its own fraction of the anchor span, shifted by
// anchored_position. For the top bar, width is 1080 - 40 = 1040 and x is 540 - 520 = 20.
struct LayoutCase {
    const char* what;
    glm::vec2 anchor_min, anchor_max, pivot, anchored_position, size_delta;
    Rect expected;  // on the 1080 x 1920 canvas
};

const LayoutCase kLayoutCases[] = {
    {"centred by default", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {490, 910, 100, 100}},
    {"top-left corner, moved right and down", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {200, 80}, {20, 30, 200, 80}},
    {"bottom-right corner, moved up and left", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {970, 1860, 100, 50}},
    {"bottom centre, 100 px up", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {300, 60}, {390, 1760, 300, 60}},
    {"pivot at the centre of a top anchor", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 100}, {200, 50}, {440, 75, 200, 50}},
    {"stretched over the canvas", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
    {"top bar with 20 px side margins", {0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {-40, 120}, {20, 50, 1040, 120}},
    {"stretched over the middle of the lower half", {0.25f, 0.5f}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0}, {270, 960, 540, 960}},
    {"stretched and shifted keeps its size", {0, 0}, {1, 1}, {0.5f, 0.5f}, {15, -25}, {-100, -200}, {65, 75, 980, 1720}},
};

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectOnTheCanvas) {
    test::UiScene ui;
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.what);
        auto& rect = ui.canvas.add_child(c.what).add_component<RectTransform>();
        rect.anchor_min = c.anchor_min;
        rect.anchor_max = c.anchor_max;
        rect.pivot = c.pivot;
        rect.anchored_position = c.anchored_position;
        rect.size_delta = c.size_delta;
        expect_rect(rect.rect(), c.expected);
    }
}

TEST(RectTransform, NestedRectsAnchorToTheirParentThroughPlainObjects) {
    test::UiScene ui;
    GameObject& panel = test::UiScene::panel(ui.canvas, "Panel", {100, 200, 600, 400});
    GameObject& group = panel.add_child("Group");  // no RectTransform: laid out in the panel
    auto& badge = group.add_child("Badge").add_component<RectTransform>();
    // Anchors and pivot at 1 pin the badge's bottom-right corner to the panel's, which is at (700,
    // 600).
    badge.anchor_min = badge.anchor_max = badge.pivot = glm::vec2(1.0f);
    badge.size_delta = {50, 50};
    auto& inner = badge.game_object().add_child("Inner").add_component<RectTransform>();
    inner.fill_parent();
    inner.size_delta = {-10, -10};

    expect_rect(badge.rect(), {650, 550, 50, 50});
    expect_rect(inner.rect(), {655, 555, 40, 40});

    // The panel moves by (-100, -200), and a rect three levels below it must move along at once.
    panel.get_component<RectTransform>()->anchored_position = {0, 0};
    expect_rect(inner.rect(), {555, 355, 40, 40});
}

TEST(RectTransform, ScaleGrowsTheRectAndItsChildrenAroundThePivot) {
    test::UiScene ui;
    auto& button = ui.canvas.add_child("Button").add_component<RectTransform>();
    button.size_delta = {200, 100};
    button.transform().set_local_scale({1.1f, 1.1f, 1.0f});
    // The default pivot is the centre, at (540, 960), so the growth spreads evenly: 540 - 110 =
    // 430 and 960 - 55 = 905.
    expect_rect(button.rect(), {430, 905, 220, 110});

    auto& corner = test::UiScene::place(ui.canvas.add_child("Corner"), {100, 100, 50, 50});
    corner.transform().set_local_scale({2, 2, 1});
    auto& dot = corner.game_object().add_child("Dot").add_component<RectTransform>();
    dot.size_delta = {10, 10};
    // Corner's pivot is its top-left, so it grows right and down. Dot's centre, 25 px into it,
    // doubles to 50 and lands on 150, so its 20 px side starts at 140. size() stays unscaled,
    // while contains() tests the scaled span, 140 to 160.
    expect_rect(corner.rect(), {100, 100, 100, 100});
    expect_rect(dot.rect(), {140, 140, 20, 20});
    EXPECT_EQ(dot.canvas_scale(), glm::vec2(2.0f));
    EXPECT_EQ(dot.size(), glm::vec2(10.0f));
    EXPECT_TRUE(dot.contains({159, 159}));
    EXPECT_FALSE(dot.contains({161, 150}));
}

TEST(RectTransform, SetWidthAndHeightHonourStretchedAnchors) {
    test::UiScene ui;
    auto& bar = ui.canvas.add_child("Bar").add_component<RectTransform>();
    bar.anchor_min = {0.0f, 0.5f};
    bar.anchor_max = {1.0f, 0.5f};
    bar.set_width(500);
    bar.set_height(40);
    EXPECT_FLOAT_EQ(bar.rect().width, 500);
    EXPECT_FLOAT_EQ(bar.rect().height, 40);
    // The anchors already span 1080 px, so a width of 500 is stored as 500 - 1080. The vertical
    // anchors coincide, so there size_delta is the height itself.
    EXPECT_FLOAT_EQ(bar.size_delta.x, -580);
}

TEST(Canvas, WorldCanvasIsCentredOnItsObjectWithYUp) {
    test::UiScene ui;
    GameObject& bar = ui.engine.active_scene().create("HealthBar");
    auto& canvas = bar.add_component<Canvas>();
    canvas.render_mode = Canvas::RenderMode::World;
    canvas.reference_resolution = {100, 20};
    bar.transform.set_local_position({1, 2, 3});
    bar.transform.set_local_scale(glm::vec3(0.01f));

    // Canvas (0, 0) is 50 px left of the centre and 10 px above it; at scale 0.01 that gives 1 -
    // 0.5 and 2 + 0.1.
    const glm::vec3 top_left = canvas.world_point({0, 0});
    EXPECT_FLOAT_EQ(top_left.x, 0.5f);
    EXPECT_FLOAT_EQ(top_left.y, 2.1f);
    EXPECT_FLOAT_EQ(top_left.z, 3.0f);
    auto& fill = test::UiScene::place(bar.add_child("Fill"), {0, 0, 50, 20});
    expect_rect(fill.rect(), {0, 0, 50, 20});  // laid out in canvas pixels, not world units
}

}  // namespace
}  // namespace engine
