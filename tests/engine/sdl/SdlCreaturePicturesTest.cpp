#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/sdl/SdlPictureCache.h"
#include "tests/engine/sdl/RenderScene.h"

namespace {
std::size_t differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
}
}  // namespace

// A creature walking from the enemy side up to the front row changes its size on screen
// every frame: its picture is painted once and the copy is scaled, so it grows on screen
// and the renderer makes no new pictures on the way.
TEST(SdlCreaturePictures, ACreatureComingCloserIsPaintedOnceAndDrawnLarger) {
    RenderScene scene;
    const auto empty = scene.frame();
    auto& monster = scene.add_visual("Monster", "monster", {0.0f, 0.0f, 7.0f}, {1.0f, 1.2f, 1.0f}, 7);
    const auto far = scene.frame();
    const std::uint64_t made_after_first = scene.renderer->pictures().made();
    for (int step = 1; step <= 60; ++step) {
        monster.transform.set_position({0.0f, 0.0f, 7.0f - 0.1f * static_cast<float>(step)});
        scene.frame();
    }
    const auto near = scene.frame();
    // Only the blink of the idle pose (its body and shadow) may be new.
    EXPECT_LE(scene.renderer->pictures().made() - made_after_first, 2u);
    const std::size_t far_pixels = differing(empty, far), near_pixels = differing(empty, near);
    EXPECT_GT(far_pixels, 2000u);
    EXPECT_GT(near_pixels, far_pixels * 3 / 2) << "nearer, the same picture is copied larger";
}
