/*
 * Renders small scenes and judges the pixels: how many match a colour, where two frames differ,
 * and what single points hold. A RenderScene supplies the engine and the renderer, and frame()
 * hands back the picture as 1080 x 1920 packed pixels, row by row from the top. Several tests
 * compare a frame before a change with one after it, so they depend on unchanged parts being drawn
 * identically each time.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/world/Animator.h"
#include "engine/world/ParticleEffect.h"
#include "tests/engine/sdl/PngFile.h"
#include "tests/engine/sdl/RenderScene.h"

namespace {

struct Difference {
    std::size_t inside = 0, outside = 0;  // of a box around where the creature should be
};

// Counts the pixels that differ between two frames, split by whether they lie in the box, edges
// included. An index becomes a position through the row width of 1080: index 1081 is x 1, y 1.
Difference differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, glm::vec2 min, glm::vec2 max) {
    Difference d;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i]) continue;
        const glm::vec2 p(static_cast<float>(i % 1080), static_cast<float>(i / 1080));
        const bool in = p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
        (in ? d.inside : d.outside) += 1;
    }
    return d;
}

}  // namespace

TEST(SdlRenderer, HeadlessScreenshotShowsTheCreatureAndLosesItWhenHidden) {
    RenderScene scene;
    auto& monster = scene.add_visual("Monster", "monster", RenderScene::cell_position(0, 2), {1.0f, 1.2f, 1.0f}, 7);
    const auto shown = scene.frame();
    ASSERT_EQ(shown.size(), 1080u * 1920u);
    std::set<std::uint32_t> colours(shown.begin(), shown.end());
    EXPECT_GT(colours.size(), 200u) << "the frame is nearly blank";

    const auto path = RenderScene::scratch("scene.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(scene.renderer->save_screenshot(path.string()));
    EXPECT_EQ(png_size(path), glm::ivec2(1080, 1920));

    monster.set_active(false);
    const auto hidden = scene.frame();
    // The monster stands about 1.2 units tall on the front middle cell, and only there.
    const glm::vec3 feet = engine::Camera::main()->world_to_screen(monster.transform.position());
    // y grows downwards, so the box runs from 420 pixels above the feet to 60 below them, and 260
    // to each side.
    const Difference d = differing(shown, hidden, glm::vec2(feet) - glm::vec2(260.0f, 420.0f), glm::vec2(feet) + glm::vec2(260.0f, 60.0f));
    EXPECT_GT(d.inside, 20000u);
    // One stray pixel outside the box fails this, so hiding the creature must leave the rest of
    // the frame bit for bit the same.
    EXPECT_EQ(d.outside, 0u);
}

namespace {

struct Rgb {
    int r, g, b;
};

// Unpacks red, green and blue from the low three bytes: 0xFFE6331A gives 230, 51 and 26. x and y
// must lie inside the frame.
Rgb pixel(const std::vector<std::uint32_t>& frame, int x, int y) {
    const std::uint32_t p = frame[static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)];
    return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
}

// Counts the matching pixels from min up to but not including max, so {0, 0} to {1080, 1920} is
// the whole frame.
std::size_t count_in(const std::vector<std::uint32_t>& frame, glm::ivec2 min, glm::ivec2 max, bool (*wanted)(Rgb)) {
    std::size_t n = 0;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x) n += wanted(pixel(frame, x, y));
    return n;
}

engine::GameObject& ui_object(engine::GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size) {
    auto& o = parent.add_child(name);
    auto& rect = o.add_component<engine::RectTransform>();
    // With anchors and pivot at zero, the position is the object's top left corner within its
    // parent and size_delta is its plain size, so tests can work out pixel coordinates by adding.
    rect.anchor_min = rect.anchor_max = glm::vec2(0.0f);
    rect.pivot = glm::vec2(0.0f);
    rect.anchored_position = position;
    rect.size_delta = size;
    return o;
}

engine::GameObject& screen_canvas(engine::Engine& engine) {
    auto& root = engine.active_scene().create("Canvas");
    root.add_component<engine::Canvas>();
    root.add_component<engine::RectTransform>();
    return root;
}

}  // namespace

TEST(SdlRenderer, ParticleBurstIsDrawnWhilePlayingOnly) {
    RenderScene scene;
    auto& burst_object = scene.engine.active_scene().create("Burst");
    burst_object.transform.set_position(RenderScene::cell_position(1, 1) + glm::vec3(0.0f, 0.5f, 0.0f));
    auto& burst = burst_object.add_component<engine::ParticleEffect>();
    burst.color = {1.0f, 0.2f, 0.9f, 1.0f};
    burst.count = 30;
    burst.duration = 1.0f;
    // The burst's colour is about (255, 51, 230), well inside these limits.
    auto magenta = [](Rgb p) { return p.r > 200 && p.g < 120 && p.b > 180; };
    // Nothing in the scene may count as magenta beforehand, or the later counts would prove
    // nothing.
    EXPECT_EQ(count_in(scene.frame(), {0, 0}, {1080, 1920}, magenta), 0u);
    burst.play();
    scene.engine.step();
    EXPECT_GT(count_in(scene.frame(), {0, 0}, {1080, 1920}, magenta), 200u);
    for (int i = 0; i < 70; ++i) scene.engine.step();  // past its duration
    EXPECT_EQ(count_in(scene.frame(), {0, 0}, {1080, 1920}, magenta), 0u);
}

TEST(SdlRenderer, CreaturePosedByItsAnimatorFadesOutWhenDead) {
    RenderScene scene;
    // Taken before the warrior exists, this is the picture the finished death has to match
    // exactly.
    const auto empty = scene.frame();
    auto& warrior = scene.add_visual("Warrior", "warrior", RenderScene::cell_position(1, 2), {1.0f, 1.2f, 1.0f}, 9);
    auto& animator = warrior.add_component<engine::Animator>();
    animator.add_state("idle", 1.0f, true);
    animator.add_state("die", 0.5f, false);
    const auto alive = scene.frame();
    animator.play("die");
    scene.engine.step();
    const auto falling = scene.frame();
    for (int i = 0; i < 40; ++i) scene.engine.step();
    const auto dead = scene.frame();
    EXPECT_NE(alive, empty);
    EXPECT_NE(falling, alive);
    EXPECT_EQ(dead, empty) << "a finished death leaves nothing on the board";
}

TEST(SdlRenderer, CaptionDrawsItsInlineCoinAndMeasuresWithTheFonts) {
    RenderScene scene;
    auto& canvas = screen_canvas(scene.engine);
    auto& label = ui_object(canvas, "Price", {100.0f, 100.0f}, {600.0f, 120.0f});
    auto& text = label.add_component<engine::Text>();
    text.text = "Price 50 <sprite=\"ic_coin\" index=0>";
    text.font_size = 80.0f;
    text.color = {1.0f, 1.0f, 1.0f, 1.0f};
    text.h_align = engine::Text::HAlign::Left;
    const auto frame = scene.frame();

    const engine::TextMeasurer& fonts = engine::TextMeasurer::current();
    // If each letter had the same width, the two strings would measure the same.
    EXPECT_GT(fonts.text_width("WWWW", 80.0f, false), 2.0f * fonts.text_width("iiii", 80.0f, false))
        << "widths come from the proportional fonts, not an estimate";
    const float words = fonts.text_width("Price 50 ", 80.0f, false);
    // The tag counts as one icon, not as its letters, and the space before it belongs to the
    // words.
    EXPECT_FLOAT_EQ(text.preferred_width(), words + fonts.icon_width(80.0f));
    // The coin sits right after the words: gold there, none before them.
    auto gold = [](Rgb p) { return p.r > 220 && p.g > 150 && p.g < 235 && p.b < 110; };
    // The label starts at x 100 and is left aligned, so the coin begins where the words end.
    const int coin_left = 100 + static_cast<int>(words);
    EXPECT_GT(count_in(frame, {coin_left, 100}, {coin_left + 80, 220}, gold), 1500u);
    // Stopping 4 pixels short keeps the coin's own edge out of this count.
    EXPECT_EQ(count_in(frame, {100, 100}, {coin_left - 4, 220}, gold), 0u);
    auto white = [](Rgb p) { return p.r > 240 && p.g > 240 && p.b > 240; };
    EXPECT_GT(count_in(frame, {100, 100}, {coin_left, 220}, white), 2000u) << "the words themselves";
}

TEST(SdlRenderer, DisabledButtonIsGreyAndScrollViewportClipsItsRows) {
    RenderScene scene;
    auto& canvas = screen_canvas(scene.engine);
    auto make_button = [&](const char* name, float x, bool interactable) {
        auto& o = ui_object(canvas, name, {x, 400.0f}, {300.0f, 140.0f});
        o.add_component<engine::Image>().color = {0.9f, 0.2f, 0.15f, 1.0f};
        o.add_component<engine::Button>().interactable = interactable;
    };
    make_button("Enabled", 100.0f, true);
    make_button("Disabled", 600.0f, false);
    auto& viewport = ui_object(canvas, "Viewport", {100.0f, 900.0f}, {800.0f, 300.0f});
    viewport.get_component<engine::RectTransform>()->clip_children = true;
    // The row spans y 1100 to 1400 while the viewport ends at 1200, so its upper 100 pixels should
    // show.
    auto& row = ui_object(viewport, "Row", {0.0f, 200.0f}, {800.0f, 300.0f});  // half of it below the viewport
    row.add_component<engine::Image>().color = {0.1f, 0.3f, 1.0f, 1.0f};
    auto& label = ui_object(canvas, "Price", {100.0f, 100.0f}, {600.0f, 120.0f});
    label.add_component<engine::Text>().text = "Buy <sprite=\"ic_gem\" index=0> 20";
    label.get_component<engine::Text>()->bold = true;
    const auto frame = scene.frame();
    EXPECT_TRUE(scene.renderer->save_screenshot(RenderScene::scratch("ui.png").string()));

    // Both points lie 150 pixels across and 100 down their button, so the two faces are compared
    // at the same spot.
    const Rgb enabled = pixel(frame, 250, 500), disabled = pixel(frame, 750, 500);
    EXPECT_GT(enabled.r, enabled.g + 120);
    EXPECT_LT(std::abs(disabled.r - disabled.g), 40) << "greyed out";
    auto blue = [](Rgb p) { return p.b > 200 && p.r < 80; };
    // The box of 760 x 85 holds 64600 pixels, so more than three quarters of it must be blue.
    EXPECT_GT(count_in(frame, {120, 1110}, {880, 1195}, blue), 50000u);
    EXPECT_EQ(count_in(frame, {120, 1205}, {880, 1400}, blue), 0u) << "the row is cut at the viewport's edge";
}

TEST(SdlRenderer, PressedButtonSinksOntoItsLipAndDarkens) {
    RenderScene scene;
    scene.engine.active_scene().create("EventSystem").add_component<engine::EventSystem>();
    auto& canvas = screen_canvas(scene.engine);
    auto& o = ui_object(canvas, "Play", {300.0f, 400.0f}, {400.0f, 160.0f});
    o.add_component<engine::Image>().color = {0.9f, 0.2f, 0.15f, 1.0f};
    auto& button = o.add_component<engine::Button>();
    const auto up = scene.frame();
    // The point is the button's centre: 300 + 400 / 2 and 400 + 160 / 2. The press has to reach
    // the button during the next frame() call.
    scene.engine.input().push({engine::InputEvent::Kind::PointerDown, {500.0f, 480.0f}});
    const auto down = scene.frame();
    ASSERT_TRUE(button.is_pressed());

    auto red = [](Rgb p) { return p.r > 150 && p.g < 90 && p.b < 90; };
    // Raised, the face starts at the top edge; pressed, it has moved down off it.
    EXPECT_TRUE(red(pixel(up, 500, 402)));
    EXPECT_FALSE(red(pixel(down, 500, 402)));
    // The face's top edge, at y 400 when raised, has moved below 402 but no further than 412.
    EXPECT_TRUE(red(pixel(down, 500, 412)));
    EXPECT_LT(pixel(down, 500, 480).r, pixel(up, 500, 480).r) << "darker while held";
}
