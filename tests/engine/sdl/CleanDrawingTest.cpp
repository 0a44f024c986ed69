/*
 * Shapes, filled images and captions are drawn into offscreen pictures, and the finished pixels
 * are examined for seams, hard edges and overflow. The first test draws with a Pen straight onto a
 * Sheet of its own, where one unit is one pixel. The others build UI objects in a RenderScene and
 * read back one 1080-wide frame, so they also go through layout and the engine's renderer.
 * Expected positions are worked out from the boxes the tests set up.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Pen.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/sdl/RenderScene.h"

namespace {

// A painter over a white picture of its own, in its own pixels.
struct Sheet {
    // The order of these members matters: the text cache and the painter are built on the
    // picture's renderer, so the picture must be made first and destroyed last.
    engine::sdl::SdlOffscreen picture{{400, 300}};
    engine::sdl::SdlTextCache text{picture.renderer()};
    engine::sdl::SdlPainter painter{picture.renderer(), text};

    Sheet() {
        painter.begin(engine::sdl::Letterbox(glm::vec2(400, 300), glm::vec2(400, 300)));
        engine::Pen(painter).rect({0.0f, 0.0f}, {400.0f, 300.0f}, glm::vec4(1.0f));
    }
    // The flush comes first so that drawing the painter still holds is in the picture before its
    // pixels are read.
    std::vector<std::uint32_t> pixels() {
        painter.flush();
        return picture.pixels();
    }
};

// Alpha is masked off, so pixels are compared by colour alone.
std::uint32_t at(const std::vector<std::uint32_t>& px, int width, int x, int y) {
    return px[static_cast<std::size_t>(y * width + x)] & 0xFFFFFFu;
}

// With both anchors and the pivot at zero, the position is the box's top-left corner and
// size_delta is its full size, which lets the tests predict pixel positions.
engine::GameObject& ui_box(engine::GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size) {
    auto& o = parent.add_child(name);
    auto& rect = o.add_component<engine::RectTransform>();
    rect.anchor_min = rect.anchor_max = rect.pivot = glm::vec2(0.0f);
    rect.anchored_position = position;
    rect.size_delta = size;
    return o;
}

}  // namespace

TEST(CleanDrawing, TranslucentShapesAreBlendedOnceEverywhereWithSmoothRims) {
    struct Case {
        const char* name;
        void (*draw)(const engine::Pen&, const glm::vec4&);
        glm::ivec2 inside_min, inside_max;  // well inside the shape
    };
    const Case cases[] = {
        {"button", [](const engine::Pen& p, const glm::vec4& c) { p.rounded_rect({40, 40}, {360, 200}, 48.0f, c); }, {60, 90}, {340, 150}},
        {"thin pill", [](const engine::Pen& p, const glm::vec4& c) { p.rounded_rect({30, 120}, {370, 146}, 13.0f, c); }, {50, 126}, {350, 140}},
        {"disc", [](const engine::Pen& p, const glm::vec4& c) { p.circle({200, 150}, 100.0f, c); }, {140, 110}, {260, 190}},
        {"gradient panel", [](const engine::Pen& p, const glm::vec4& c) { p.rounded_rect_gradient({40, 40}, {360, 260}, 30.0f, c, c); }, {60, 60}, {340, 240}},
    };
    for (const Case& c : cases) {
        Sheet sheet;
        // Half alpha makes overlaps visible: over white, red comes to 0.55 where the shape is
        // blended once but 0.325 where it is blended twice, which would add a second colour to the
        // set.
        c.draw(engine::Pen(sheet.painter), glm::vec4(0.1f, 0.2f, 0.6f, 0.5f));
        const auto px = sheet.pixels();
        std::set<std::uint32_t> inside;
        for (int y = c.inside_min.y; y < c.inside_max.y; ++y)
            for (int x = c.inside_min.x; x < c.inside_max.x; ++x) inside.insert(at(px, 400, x, y));
        EXPECT_EQ(inside.size(), 1u) << c.name << ": a seam shows where parts of the shape overlap or miss";
        // The rim steps from the shape to the white in between shades, not at once.
        std::set<std::uint32_t> all(px.begin(), px.end());
        // White and the shape's own colour make two, so more than 4 means at least three shades in
        // between.
        EXPECT_GT(all.size(), 4u) << c.name << ": no smoothed rim";
    }
}

TEST(CleanDrawing, AFillingBarKeepsItsRoundedEnd) {
    RenderScene scene;
    auto& canvas = scene.engine.active_scene().create("Canvas");
    canvas.add_component<engine::Canvas>();
    canvas.add_component<engine::RectTransform>();
    auto& bar = ui_box(canvas, "Bar", {100.0f, 600.0f}, {800.0f, 80.0f});
    auto& fill = bar.add_component<engine::Image>();
    fill.color = {1.0f, 0.0f, 0.0f, 1.0f};
    fill.corner_radius = 40.0f;
    fill.fill_method = engine::Image::FillMethod::Horizontal;
    // Half of 800 from x = 100 puts the fill's end at x = 500, with its rounding centred on (460,
    // 640). The point (497, 603) is about 52 from that centre, beyond the radius of 40, while
    // (480, 640) is well within it.
    fill.fill_amount = 0.5f;
    const auto frame = scene.frame();
    auto red = [&](int x, int y) {
        const std::uint32_t p = frame[static_cast<std::size_t>(y * 1080 + x)];
        return (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) < 60;
    };
    EXPECT_TRUE(red(480, 640)) << "the middle of the fill's end";
    EXPECT_FALSE(red(497, 603)) << "the fill's end is rounded, not square";
    EXPECT_FALSE(red(520, 640)) << "nothing past the fill";
}

TEST(CleanDrawing, CaptionsTooWideForTheirBoxAreSetSmallerWithAMargin) {
    RenderScene scene;
    auto& canvas = scene.engine.active_scene().create("Canvas");
    canvas.add_component<engine::Canvas>();
    canvas.add_component<engine::RectTransform>();
    struct Case {
        const char* text;
        glm::vec2 position, size;
    };
    const Case cases[] = {{"SUMMON", {100.0f, 200.0f}, {220.0f, 90.0f}}, {"1234567", {100.0f, 500.0f}, {230.0f, 90.0f}}};
    for (const Case& c : cases) {
        auto& label = ui_box(canvas, c.text, c.position, c.size).add_component<engine::Text>();
        label.text = c.text;
        label.font_size = 60.0f;
        label.bold = true;
        label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    }
    const auto frame = scene.frame();
    for (const Case& c : cases) {
        // These starting values are the wrong way round on purpose: if no white pixel is found,
        // left stays above right and the assertion below fails.
        int left = 1080, right = 0;
        // Only the box's rows are scanned but over the full width of the frame, so letters that
        // spill out sideways are found too.
        for (int y = static_cast<int>(c.position.y); y < static_cast<int>(c.position.y + c.size.y); ++y)
            for (int x = 0; x < 1080; ++x) {
                const std::uint32_t p = frame[static_cast<std::size_t>(y * 1080 + x)];
                // Only nearly white pixels count, which leaves out the faint outer rim of the
                // letters.
                if ((p >> 16 & 0xFF) > 240 && (p >> 8 & 0xFF) > 240 && (p & 0xFF) > 240) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        ASSERT_LT(left, right) << c.text << " is drawn";
        // For SUMMON the box runs from 100 to 320, so the letters must lie within 106 to 314 and
        // span more than 132 pixels.
        EXPECT_GE(left, static_cast<int>(c.position.x) + 6) << c.text;
        EXPECT_LE(right, static_cast<int>(c.position.x + c.size.x) - 6) << c.text;
        EXPECT_GT(right - left, static_cast<int>(c.size.x * 0.6f)) << c.text << " is still large";
    }
}
