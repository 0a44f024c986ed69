/*
 * Polygon outlines are turned into horizontal pixel runs, each with a row y, a span from x0 up to
 * but not including x1, and a coverage. The tests compare summed coverage with the exact area and
 * look for overlaps, half-covered edges and runs outside the clip. One runs vector serves all the
 * cases in turn, so the area check also needs shape_rows to replace what the vector held before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/ShapeRows.h"

namespace {

constexpr engine::PaintRect kScreen{{0.0f, 0.0f}, {200.0f, 200.0f}};

// A run of 20 pixels at coverage 0.5 adds 10, so rim pixels count by their share and the sum can
// be held against the true area.
float covered_area(const std::vector<engine::PixelRun>& runs) {
    float area = 0.0f;
    for (const auto& r : runs) area += static_cast<float>(r.x1 - r.x0) * r.coverage;
    return area;
}

// The first point is not repeated at the end. With 256 points and radius 50 the polygon falls only
// about 0.01% short of the true disc, far inside the 1% allowed below.
std::vector<glm::vec2> circle(glm::vec2 c, float radius, int points) {
    std::vector<glm::vec2> out;
    for (int i = 0; i < points; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        out.push_back(c + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

}  // namespace

TEST(ShapeRows, EveryPixelOfAShapeIsCoveredOnceAndTheRimByItsShare) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> outline;
        float area;
    };
    // The triangle's area is half the cross product of its edges (100, 20) and (20, 120), which is
    // 5800; the L is two rectangles of 1000 each.
    const std::vector<Case> cases = {
        {"whole-pixel square", {{10, 10}, {30, 10}, {30, 30}, {10, 30}}, 400.0f},
        {"square off the pixel grid", {{10.5f, 10.25f}, {30.5f, 10.25f}, {30.5f, 30.25f}, {10.5f, 30.25f}}, 400.0f},
        {"triangle", {{20, 20}, {120, 40}, {40, 140}}, 0.5f * std::abs(100.0f * 120.0f - 20.0f * 20.0f)},
        {"disc", circle({100, 100}, 50.0f, 256), 3.14159265f * 2500.0f},
        {"concave L", {{10, 10}, {60, 10}, {60, 30}, {30, 30}, {30, 80}, {10, 80}}, 50.0f * 20.0f + 20.0f * 50.0f},
    };
    std::vector<engine::PixelRun> runs;
    for (const Case& c : cases) {
        engine::shape_rows(c.outline, kScreen, runs);
        EXPECT_NEAR(covered_area(runs), c.area, c.area * 0.01f) << c.name;
        // No pixel is painted twice: a translucent shape is blended once everywhere.
        std::vector<int> seen(200 * 200, 0);
        // There is one counter for each pixel of the 200 x 200 screen, so the index holds only for
        // runs that stay inside kScreen.
        for (const auto& r : runs)
            for (int x = r.x0; x < r.x1; ++x) ++seen[static_cast<std::size_t>(r.y * 200 + x)];
        for (int n : seen) ASSERT_LE(n, 1) << c.name;
    }
}

TEST(ShapeRows, RimPixelsArePartlyCoveredAndTheInsideWhole) {
    std::vector<engine::PixelRun> runs;
    // A square whose left edge falls halfway through pixel column 10.
    const std::vector<glm::vec2> square = {{10.5f, 10}, {30, 10}, {30, 30}, {10.5f, 30}};
    engine::shape_rows(square, kScreen, runs);
    ASSERT_FALSE(runs.empty());
    for (const auto& r : runs) {
        // Column 10 spans x = 10 to 11 and the square starts at 10.5, so half of it is covered.
        // Columns 11 to 29 are whole and must come as one run.
        if (r.x0 == 10) {
            EXPECT_EQ(r.x1, 11);
            EXPECT_FLOAT_EQ(r.coverage, 0.5f);
        } else {
            EXPECT_EQ(r.x0, 11);
            EXPECT_EQ(r.x1, 30);
            EXPECT_FLOAT_EQ(r.coverage, 1.0f);
        }
    }
}

TEST(ShapeRows, NothingOutsideTheClipIsCovered) {
    std::vector<engine::PixelRun> runs;
    const engine::PaintRect clip{{50.0f, 60.0f}, {80.0f, 90.0f}};
    // The circle spans 20 to 100 both ways and so passes the clip on all four sides. A run may end
    // at x1 = 80, since that end is exclusive, but row 90 is already outside.
    engine::shape_rows(circle({60, 60}, 40.0f, 64), clip, runs);
    ASSERT_FALSE(runs.empty());
    for (const auto& r : runs) {
        EXPECT_GE(r.x0, 50);
        EXPECT_LE(r.x1, 80);
        EXPECT_GE(r.y, 60);
        EXPECT_LT(r.y, 90);
    }
}
