/*
 * Raw mouse, finger and key input is fed to an SdlInputMapper, and the engine events that come
 * back are checked. Positions go from the window through its output pixels and the letterbox to a
 * canvas of 1080 x 1920, so set_window comes before any pointer input. The mapper remembers which
 * finger is the pointer, which makes the order of touch calls matter. Input that means nothing to
 * the game comes back as an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/sdl/SdlInputMapper.h"

using engine::InputEvent;
using engine::sdl::SdlInputMapper;
using Phase = SdlInputMapper::Phase;

namespace {

struct WindowCase {
    const char* name;
    // The click is given in window units, which differ from output pixels on high-density screens;
    // canvas is where it should land.
    glm::vec2 window, output, point, canvas;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WindowCase; failures then show readable sizes.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name << " (window " << c.window.x << "x" << c.window.y << ", output " << c.output.x << "x" << c.output.y
        << ", click " << c.point.x << "," << c.point.y << " -> canvas " << c.canvas.x << "," << c.canvas.y << ")";
}

class PointerThroughLetterbox : public ::testing::TestWithParam<WindowCase> {};

TEST_P(PointerThroughLetterbox, LandsOnTheCanvasPixelUnderIt) {
    const WindowCase& c = GetParam();
    SdlInputMapper mapper;
    mapper.set_window(c.window, c.output);
    const auto down = mapper.mouse(Phase::Down, c.point);
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->kind, InputEvent::Kind::PointerDown);
    EXPECT_NEAR(down->position.x, c.canvas.x, 0.01f);
    EXPECT_NEAR(down->position.y, c.canvas.y, 0.01f);
}

// In the window of 1000 x 960 the canvas is scaled by 0.5 to a width of 540, which leaves bars of
// 230 on each side. A click at x = 230 is therefore canvas 0, and one at 115 gives (115 - 230) /
// 0.5 = -230: it is passed on with its position unclamped. The tall window has bars of 120 above
// and below in the same way. Case names become test names, so they hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Windows, PointerThroughLetterbox,
    ::testing::Values(WindowCase{"DefaultWindowCentre", {540, 960}, {540, 960}, {270, 480}, {540, 960}},
                      WindowCase{"DefaultWindowCorner", {540, 960}, {540, 960}, {0, 0}, {0, 0}},
                      WindowCase{"HighDpiDoublesPixels", {540, 960}, {1080, 1920}, {135, 240}, {270, 480}},
                      WindowCase{"WideWindowHasSideBars", {1000, 960}, {1000, 960}, {230, 0}, {0, 0}},
                      WindowCase{"WideWindowRightEdge", {1000, 960}, {1000, 960}, {770, 960}, {1080, 1920}},
                      WindowCase{"TallWindowHasBarsAboveAndBelow", {540, 1200}, {540, 1200}, {0, 120}, {0, 0}},
                      WindowCase{"ClickInABarIsOffTheCanvas", {1000, 960}, {1000, 960}, {115, 480}, {-230, 960}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdlInputMapper, FirstFingerDownIsThePointerUntilItLifts) {
    SdlInputMapper mapper;
    mapper.set_window({540, 960}, {540, 960});
    // Finger positions are fractions of the window: 0.5 of 540 is 270, which the scale of 0.5
    // turns into canvas 540.
    const auto first = mapper.finger(Phase::Down, 7, {0.5f, 0.5f});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(first->position, glm::vec2(540, 960));
    EXPECT_FALSE(mapper.finger(Phase::Down, 8, {0.1f, 0.1f}).has_value()) << "a second finger is ignored";
    EXPECT_FALSE(mapper.finger(Phase::Move, 8, {0.2f, 0.1f}).has_value());
    const auto move = mapper.finger(Phase::Move, 7, {0.25f, 0.5f});
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->position, glm::vec2(270, 960));
    const auto up = mapper.finger(Phase::Up, 7, {0.25f, 0.5f});
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->kind, InputEvent::Kind::PointerUp);
    // Finger 8 does not take over when finger 7 lifts, although it is still down; only a new touch
    // becomes the pointer.
    EXPECT_FALSE(mapper.finger(Phase::Up, 8, {0.2f, 0.1f}).has_value()) << "the ignored finger stays ignored";
    EXPECT_TRUE(mapper.finger(Phase::Down, 9, {0.3f, 0.3f}).has_value()) << "the next touch is the pointer again";
}

TEST(SdlInputMapper, OnlyTheLeftButtonPressesButAnyMotionMoves) {
    SdlInputMapper mapper;
    mapper.set_window({540, 960}, {540, 960});
    // The last argument is false for a button other than the left one. Presses and releases are
    // then dropped, but motion still gives an event.
    EXPECT_FALSE(mapper.mouse(Phase::Down, {10, 10}, false).has_value());
    EXPECT_FALSE(mapper.mouse(Phase::Up, {10, 10}, false).has_value());
    const auto move = mapper.mouse(Phase::Move, {10, 10}, false);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->kind, InputEvent::Kind::PointerMove);
}

TEST(SdlInputMapper, EscapeAndThePhoneBackKeyAreTheBackKey) {
    SdlInputMapper mapper;
    // SDL's key codes: Escape is 27, the Android back key is its scancode 270 with bit 30 set.
    constexpr std::int32_t kEscape = 27, kAndroidBack = (1 << 30) | 270, kLetterA = 'a';
    for (std::int32_t key : {kEscape, kAndroidBack}) {
        // The first argument tells a press from a release and the second marks a key repeat.
        const auto down = mapper.key(true, false, key);
        const auto up = mapper.key(false, false, key);
        ASSERT_TRUE(down && up) << key;
        EXPECT_EQ(down->kind, InputEvent::Kind::BackDown);
        EXPECT_EQ(up->kind, InputEvent::Kind::BackUp);
        EXPECT_FALSE(mapper.key(true, true, key).has_value()) << "key repeat is not another press";
    }
    EXPECT_FALSE(mapper.key(true, false, kLetterA).has_value());
}

}  // namespace
