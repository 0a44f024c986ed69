/*
 * Checks where a window goes and how far it shrinks, given the size wanted, the usable part of the
 * screen and the room its title bar and borders take.
 */
#include <gtest/gtest.h>

#include "engine/sdl/WindowPlacement.h"

using engine::sdl::WindowPlacement;

TEST(WindowPlacement, OpensWholeOnTheUsableScreenScaledDownWhenTooTall) {
    struct Case {
        const char* name;
        glm::ivec2 wanted, corner, usable;
        glm::ivec2 size;
    };
    // On the laptop 736 - 40 - 4 = 692 rows are left, and 540 x 692 / 960 = 389.25 gives 389. In
    // the last case 600 - 44 = 556 rows are the limit, and a width of 312.75 becomes 312: the
    // fraction is dropped.
    const Case cases[] = {
        {"fits: as asked", {540, 960}, {0, 0}, {1920, 1080}, {540, 960}},
        {"a 768-high laptop with a 32 px panel", {540, 960}, {0, 32}, {1366, 736}, {389, 692}},
        {"a panel on the left", {540, 960}, {64, 0}, {1856, 1200}, {540, 960}},
        {"too narrow as well", {1080, 1920}, {0, 0}, {800, 600}, {312, 556}},
    };
    const int title = 40, border = 4;
    for (const Case& c : cases) {
        const WindowPlacement p = WindowPlacement::fit(c.wanted, c.corner, c.usable, title, border);
        EXPECT_EQ(p.size, c.size) << c.name;
        // The window's shape is kept (to a pixel), and its frame lies within the usable area.
        EXPECT_NEAR(static_cast<float>(p.size.x) / p.size.y, static_cast<float>(c.wanted.x) / c.wanted.y, 0.01f) << c.name;
        // The position is the top left of the content, so the title bar and border are subtracted
        // to reach the frame.
        EXPECT_GE(p.position.y - title, c.corner.y) << c.name;
        EXPECT_GE(p.position.x - border, c.corner.x) << c.name;
        EXPECT_LE(p.position.y + p.size.y + border, c.corner.y + c.usable.y) << c.name;
        EXPECT_LE(p.position.x + p.size.x + border, c.corner.x + c.usable.x) << c.name;
    }
}
