#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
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

// A creature prepared ahead (as the splash prepares the saved board) is painted under the
// next frame, where nothing of it shows, and is then shown on the board, in either pose of
// its idle, without a picture made.
TEST(SdlCreaturePictures, ACreaturePreparedAheadIsUnseenAndThenShownWithoutNewPictures) {
    for (const auto& [kind, family, level] : {std::tuple{"monster", CharacterType::Monster, 9},
                                              std::tuple{"warrior", CharacterType::Warrior, 4}}) {
        SCOPED_TRACE(kind);
        RenderScene scene;
        for (int frame = 0; frame < 10; ++frame) scene.frame();  // the board's steady shapes kept
        const auto empty = scene.frame();
        const std::uint64_t made_before = scene.renderer->pictures().made();
        scene.renderer->prepare([family, level](engine::Painter& p) { GameArt::prepare_standing(p, family, level, false); });
        EXPECT_EQ(differing(empty, scene.frame()), 0u) << "prepared out of sight";
        const std::uint64_t prepared = scene.renderer->pictures().made();
        EXPECT_GE(prepared - made_before, 3u) << "a body, its shadow and its badge at least";
        scene.add_visual("Creature", kind, RenderScene::cell_position(1, 2), {1.0f, 1.2f, 1.0f}, level);
        for (int frame = 0; frame < 300; ++frame) scene.frame();  // through a blink
        EXPECT_EQ(scene.renderer->pictures().made(), prepared);
    }
}
