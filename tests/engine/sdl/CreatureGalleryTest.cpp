/*
 * The creature gallery is painted into a PNG on disk and judged by the file alone: it must start
 * as a PNG, declare the gallery's size and be large enough to hold real drawing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sdl/SdlOffscreen.h"
#include "game/art/CreatureGallery.h"
#include "tests/engine/sdl/PngFile.h"
#include "tests/engine/sdl/RenderScene.h"

TEST(CreatureGallery, RendersEveryLevelIntoAPicture) {
    const auto path = RenderScene::scratch("gallery.png");
    // A picture left over from before must not pass for the one painted here.
    std::filesystem::remove(path);
    ASSERT_TRUE(engine::sdl::SdlOffscreen::paint_to_png(CreatureGallery::size(), CreatureGallery::background(),
                                                        [](engine::Painter& p) { CreatureGallery::draw(p, 0.3); },
                                                        path.string()));
    const auto size = png_size(path);
    // The size is dereferenced next, so the test has to stop here if there is none.
    ASSERT_TRUE(size.has_value()) << path << " is not a PNG";
    EXPECT_EQ(*size, CreatureGallery::size());
    // 38 creatures, poses and icons compress to far more than a flat sheet would.
    EXPECT_GT(std::filesystem::file_size(path), 300'000u);
}
