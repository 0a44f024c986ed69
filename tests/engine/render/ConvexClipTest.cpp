/*
 * Clips a 10 by 10 square to convex windows and checks how much remains. Each table row pairs a
 * window with its expected area; the outline from clip_convex is measured by area(), so neither
 * its first corner nor its winding matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/ConvexClip.h"

namespace {

// Shoelace sum: the edges' cross products add up to twice the signed area, and abs drops the
// winding's sign. An empty outline gives 0.
float area(const std::vector<glm::vec2>& outline) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) * 0.5f;
}

}  // namespace

TEST(ConvexClip, KeepsThePartOfAShapeInsideTheWindow) {
    const std::vector<glm::vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case {
        const char* name;
        std::vector<glm::vec2> window;
        float area;
    };
    const std::vector<Case> cases = {
        {"overlapping a corner", {{5, 5}, {15, 5}, {15, 15}, {5, 15}}, 25.0f},
        {"the other winding", {{5, 15}, {15, 15}, {15, 5}, {5, 5}}, 25.0f},
        {"a band across", {{-5, 2}, {20, 2}, {20, 4}, {-5, 4}}, 20.0f},
        {"a trapezoid around it", {{-2, -1}, {12, -1}, {20, 12}, {-10, 12}}, 100.0f},
        {"a triangle inside it", {{2, 2}, {8, 2}, {5, 8}}, 18.0f},
        {"beside it", {{11, 0}, {20, 0}, {20, 10}, {11, 10}}, 0.0f},
    };
    for (const Case& c : cases) {
        const auto part = engine::clip_convex(square, c.window);
        EXPECT_NEAR(area(part), c.area, 1e-3f) << c.name;
        // A collapsed sliver would also measure 0, so a miss must return no corners.
        if (c.area == 0.0f) {
            EXPECT_TRUE(part.empty()) << c.name;
        }
        for (const glm::vec2 p : part) {
            EXPECT_GE(p.x, -1e-4f) << c.name;
            EXPECT_LE(p.x, 10.0001f) << c.name;
        }
    }
}
