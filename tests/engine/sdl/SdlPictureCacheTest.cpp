#include <gtest/gtest.h>

#include "engine/sdl/SdlPictureCache.h"

using engine::sdl::SdlPictureCache;

namespace {
// A kept picture of w x h pixels; the cache counts its bytes from the size (no texture needed).
SdlPictureCache::Picture sized(int w, int h) { return SdlPictureCache::Picture{.size = {w, h}}; }
constexpr std::size_t kTenByTen = 10 * 10 * 4;
}  // namespace

TEST(SdlPictureCache, OverTheBudgetTheLeastRecentlyUsedGoUntilItFits) {
    SdlPictureCache cache(3 * kTenByTen);
    for (std::uint64_t key = 1; key <= 3; ++key) {
        cache.keep(key, sized(10, 10));
        cache.end_frame();
    }
    EXPECT_NE(cache.find(1), nullptr);  // the oldest, used again: now the most recent
    cache.end_frame();
    // Four pictures of 400 bytes make 1600 against a budget of 1200, so exactly one has to go.
    cache.keep(4, sized(10, 10));
    cache.end_frame();
    EXPECT_EQ(cache.bytes(), 3 * kTenByTen);
    EXPECT_EQ(cache.find(2), nullptr) << "the least recently used went";
    for (std::uint64_t key : {1u, 3u, 4u}) EXPECT_NE(cache.find(key), nullptr) << key;
    // This counts the pictures put in, so it is 4 though 3 remain.
    EXPECT_EQ(cache.made(), 4u);
}

TEST(SdlPictureCache, APictureUnusedForTenSecondsGoesEvenWithinTheBudget) {
    SdlPictureCache cache(1 << 20);
    cache.keep(1, sized(10, 10));
    cache.keep(2, sized(10, 10));
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_NE(cache.find(2), nullptr);
        cache.end_frame();
    }
    // This find is itself a use, so key 1 has to sit through 601 further frames before it goes.
    EXPECT_NE(cache.find(1), nullptr) << "600 frames unused is still kept";
    for (int frame = 0; frame < 601; ++frame) {
        cache.find(2);
        cache.end_frame();
    }
    EXPECT_EQ(cache.find(1), nullptr);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.bytes(), kTenByTen);
}

TEST(SdlPictureCache, KeepingAKeyAgainReplacesItsPicture) {
    SdlPictureCache cache(1 << 20);
    cache.keep(7, sized(10, 10));
    cache.keep(7, sized(20, 10));
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.bytes(), 2 * kTenByTen);
    EXPECT_EQ(cache.find(7)->size, glm::ivec2(20, 10));
}

// What a newly loaded scene's first frame uses stays, however long unused, until the next
// scene's first frame; what later frames use goes after ten seconds as before; and over the
// budget the least recently used go first, kept for the scene or not.
TEST(SdlPictureCache, PicturesOfAScenesFirstFrameStayUntilTheNextScenesFirstFrame) {
    SdlPictureCache cache(4 * kTenByTen);
    cache.keep(1, sized(10, 10));  // used by the scene before, and by the new one's first frame
    cache.end_frame();
    cache.scene_loaded();
    ASSERT_NE(cache.find(1), nullptr);
    cache.keep(2, sized(10, 10));  // made in the first frame
    cache.end_frame();
    cache.keep(3, sized(10, 10));  // made in a later frame
    for (int frame = 0; frame < 700; ++frame) cache.end_frame();
    EXPECT_NE(cache.find(1), nullptr);
    EXPECT_NE(cache.find(2), nullptr);
    EXPECT_EQ(cache.find(3), nullptr);

    cache.end_frame();
    cache.scene_loaded();  // the next scene's first frame shows 2 only
    cache.find(2);
    for (int frame = 0; frame < 601; ++frame) cache.end_frame();
    EXPECT_EQ(cache.find(1), nullptr);
    EXPECT_NE(cache.find(2), nullptr);

    cache.end_frame();
    for (std::uint64_t key = 10; key < 14; ++key) cache.keep(key, sized(10, 10));
    cache.end_frame();
    EXPECT_EQ(cache.find(2), nullptr) << "over the budget, kept for the scene is no shelter";
    EXPECT_EQ(cache.bytes(), 4 * kTenByTen);
}
