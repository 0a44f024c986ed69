#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Pen.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/sdl/SdlTextCache.h"

namespace {

// A painter over a picture of its own, drawn frame by frame on a white background; on its
// screen directly (as the software renderer's window is drawn), or through SDL's copies.
struct Frames {
    explicit Frames(bool on_screen = false) : on_screen(on_screen) {}
    bool on_screen;
    engine::sdl::SdlOffscreen picture{{400, 300}};
    engine::sdl::SdlTextCache text{picture.renderer()};
    engine::sdl::SdlPainter painter{picture.renderer(), text};

    std::vector<std::uint32_t> frame(const std::function<void(const engine::Pen&)>& draw) {
        painter.begin(engine::sdl::Letterbox(glm::vec2(400, 300), glm::vec2(400, 300)),
                      on_screen ? engine::sdl::SdlOffscreen::surface_of(picture.renderer()) : nullptr);
        engine::Pen(painter).rect({0.0f, 0.0f}, {400.0f, 300.0f}, glm::vec4(1.0f));
        draw(engine::Pen(painter));
        painter.flush();
        painter.end_frame();
        text.end_frame();
        return picture.pixels();
    }
};

// The largest difference of any colour channel between two pictures.
int largest_difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            most = std::max(most, std::abs(static_cast<int>(a[i] >> shift & 0xFF) - static_cast<int>(b[i] >> shift & 0xFF)));
    return most;
}

// Pixels where some colour channel differs by more than `by`.
std::size_t differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int by = 0) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += largest_difference(std::vector<std::uint32_t>{a[i]}, std::vector<std::uint32_t>{b[i]}) > by ? 1 : 0;
    return n;
}

}  // namespace

// A shape drawn the same two frames running is kept and copied from then on, and the copy
// looks as the shape drawn outright did (a translucent rim included); a shape that moves
// by a fraction of a pixel every frame, or one the clip cuts, is drawn outright each time.
TEST(SdlSteadyDrawing, AShapeThatStaysIsKeptAndLooksAsDrawnOutright) {
    struct Case {
        const char* name;
        void (*draw)(const engine::Pen&, glm::vec2 shift);
    };
    const Case cases[] = {
        {"translucent button", [](const engine::Pen& p, glm::vec2 s) { p.rounded_rect(glm::vec2(40.3f, 40.6f) + s, glm::vec2(360.2f, 200.1f) + s, 48.0f, {0.1f, 0.2f, 0.6f, 0.5f}); }},
        {"opaque disc", [](const engine::Pen& p, glm::vec2 s) { p.circle(glm::vec2(200.4f, 150.7f) + s, 60.0f, {0.9f, 0.3f, 0.1f, 1.0f}); }},
        {"gradient panel", [](const engine::Pen& p, glm::vec2 s) { p.rounded_rect_gradient(glm::vec2(30.0f, 30.0f) + s, glm::vec2(370.0f, 270.0f) + s, 30.0f, {0.2f, 0.8f, 0.3f, 0.8f}, {0.1f, 0.1f, 0.4f, 0.3f}); }},
    };
    for (const bool on_screen : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(on_screen ? "on the screen directly" : "through SDL");
            // The white background stays too: what it keeps is counted apart.
            Frames blank(on_screen);
            for (int frame = 0; frame < 4; ++frame) blank.frame([](const engine::Pen&) {});
            const std::uint64_t background = blank.painter.pictures().made();
            Frames frames(on_screen);
            const auto outright = frames.frame([&](const engine::Pen& p) { c.draw(p, {}); });
            EXPECT_EQ(frames.painter.pictures().made(), 0u) << c.name << ": kept on its first frame";
            for (int frame = 2; frame <= 4; ++frame) {
                const auto copied = frames.frame([&](const engine::Pen& p) { c.draw(p, {}); });
                EXPECT_LE(largest_difference(outright, copied), 2) << c.name << ", frame " << frame;
            }
            EXPECT_EQ(frames.painter.pictures().made(), background + 1) << c.name << ": kept once, then only copied";

            Frames moving(on_screen);
            for (int frame = 0; frame < 5; ++frame) {
                const glm::vec2 shift(0.37f * static_cast<float>(frame), 0.0f);
                moving.frame([&](const engine::Pen& p) { c.draw(p, shift); });
            }
            EXPECT_EQ(moving.painter.pictures().made(), background) << c.name << ": a moving shape was kept";

            Frames clipped(on_screen);
            auto half = [&](const engine::Pen& p) {
                p.painter().push_clip({{0.0f, 0.0f}, {200.0f, 300.0f}});
                c.draw(p, {});
                p.painter().pop_clip();
            };
            const auto cut = clipped.frame(half);
            for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(clipped.frame(half), cut) << c.name;
            EXPECT_EQ(clipped.painter.pictures().made(), background) << c.name << ": a shape the clip cuts was kept";
        }
    }
}

// A translucent line drawn the same two frames running is rendered in its colour and alpha
// and copied as it is; on its first frame it is the white line tinted. Both look the same.
TEST(SdlSteadyDrawing, ATranslucentLineThatStaysIsRenderedInItsAlpha) {
    Frames frames;
    ASSERT_TRUE(frames.text.has_fonts());
    engine::TextStyle style;
    style.size = 60.0f;
    style.bold = true;
    style.color = {0.1f, 0.1f, 0.1f, 0.35f};
    auto caption = [&](const engine::Pen& p) { p.text("1024$", {200.0f, 100.0f}, style); };
    const auto first = frames.text.line("1024$", 60.0f, true, 0x1A1A1A59);
    EXPECT_EQ(first.tint, 0x1A1A1A59u) << "first drawn, it is the white line tinted";
    const auto faded = frames.frame(caption);  // the same frame: still the opaque line faded
    const auto baked = frames.frame(caption);
    EXPECT_GT(differing(frames.frame([](const engine::Pen&) {}), baked), 500u) << "no caption drawn";
    EXPECT_LE(largest_difference(faded, baked), 3);
    const auto held = frames.text.line("1024$", 60.0f, true, 0x1A1A1A59);
    EXPECT_EQ(held.tint, 0xFFFFFFFFu);
    EXPECT_NE(held.line, first.line);
}

// On a software-rendered screen text and pictures are laid on by our own blit: they look
// as SDL's copies of them do.
TEST(SdlSteadyDrawing, WhatIsLaidOnTheScreenDirectlyLooksAsSdlCopiesIt) {
    engine::TextStyle style;
    style.size = 48.0f;
    style.bold = true;
    auto scene = [&](const engine::Pen& p) {
        for (const float alpha : {1.0f, 0.6f, 0.2f}) {
            style.color = {0.9f, 0.7f, 0.1f, alpha};
            p.text("38042$", {20.0f, 20.0f + 80.0f * (1.0f - alpha) * 2.5f}, style);
        }
        // A picture shown at its own size and one stretched, as creatures are.
        for (const float zoom : {1.0f, 1.43f})
            p.painter().picture(7, {{-40.0f, -40.0f}, {40.0f, 40.0f}}, 1.0f, {300.0f - 60.0f * zoom, 90.0f + 50.0f * zoom}, glm::vec2(zoom),
                                [](engine::Painter& painter, glm::vec2 origin, glm::vec2 scale) {
                                    const engine::Pen pen = engine::Pen(painter).translated(origin).scaled(scale);
                                    pen.rect({-30.0f, -30.0f}, {30.0f, 30.0f}, {0.2f, 0.3f, 0.9f, 1.0f});
                                    pen.rect({-10.0f, -35.0f}, {35.0f, 10.0f}, {0.9f, 0.9f, 0.1f, 0.5f});
                                });
    };
    Frames through_sdl(false), directly(true);
    ASSERT_TRUE(directly.text.has_fonts());
    const auto sdl = through_sdl.frame(scene);
    const auto ours = directly.frame(scene);
    EXPECT_GT(differing(Frames(true).frame([](const engine::Pen&) {}), ours), 3000u) << "nothing drawn";
    // Edges differ a little: SDL mixes the colours of a stretched picture's rim with the
    // empty pixels beside it before their alpha, which darkens it.
    EXPECT_LE(largest_difference(sdl, ours), 48);
    EXPECT_LE(differing(sdl, ours, 3), 600u);
}

// A battle's coin texts are large and each comes in a few colours: the lines kept stay within
// a few megabytes however many were drawn, while those of the last frame stay.
TEST(SdlSteadyDrawing, TextLinesStayWithinTheirBudget) {
    Frames frames;
    ASSERT_TRUE(frames.text.has_fonts());
    std::size_t largest = 0;
    for (int frame = 0; frame < 25; ++frame) {
        const std::string caption = std::to_string(100000 + frame) + "$";
        const auto copy = frames.text.line(caption, 200.0f, true, 0xFFE040FF);
        ASSERT_NE(copy.line, nullptr);
        largest = std::max(largest, static_cast<std::size_t>(copy.line->width * copy.line->height * 4));
        frames.text.end_frame();
        ASSERT_NE(frames.text.line(caption, 200.0f, true, 0xFFE040FF).line, nullptr);
    }
    EXPECT_GT(largest * 25, std::size_t{12} << 20) << "the lines are too small to test the budget";
    EXPECT_LE(frames.text.bytes(), (std::size_t{3} << 20) + largest);
}

// The lines a newly loaded scene's first frame draws (its HUD) stay, however long unused, until
// the next scene's first frame; a line first drawn later goes after half a second as before.
TEST(SdlSteadyDrawing, LinesOfAScenesFirstFrameStayUntilTheNextScenesFirstFrame) {
    Frames frames;
    ASSERT_TRUE(frames.text.has_fonts());
    frames.text.scene_loaded();
    const auto* hud = frames.text.line("LEVEL 3/150", 40.0f, true, 0xFFFFFFFF).line;
    ASSERT_NE(hud, nullptr);
    frames.text.end_frame();
    frames.text.line("+25", 40.0f, true, 0xFFFFFFFF);
    for (int frame = 0; frame < 200; ++frame) frames.text.end_frame();
    EXPECT_EQ(frames.text.cached_lines(), 1u);
    EXPECT_EQ(frames.text.line("LEVEL 3/150", 40.0f, true, 0xFFFFFFFF).line, hud) << "the same line, not rendered again";

    frames.text.end_frame();
    frames.text.scene_loaded();  // the next scene shows another line first
    frames.text.line("LEVEL 4/150", 40.0f, true, 0xFFFFFFFF);
    for (int frame = 0; frame < 31; ++frame) frames.text.end_frame();
    EXPECT_EQ(frames.text.cached_lines(), 1u) << "the line of the scene before went";
}
