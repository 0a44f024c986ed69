#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/sdl/SdlOffscreen.h"
#include "game/art/CreatureGallery.h"

namespace {

std::filesystem::path scratch_png(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / "mergefront-render-tests";
    std::filesystem::create_directories(dir);
    return dir / name;
}

}  // namespace

TEST(CreatureGallery, RendersEveryLevelIntoAPicture) {
    const auto path = scratch_png("gallery.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(engine::sdl::SdlOffscreen::paint_to_png(CreatureGallery::size(), {0.93f, 0.96f, 0.9f, 1.0f},
                                                        [](engine::Painter& p) { CreatureGallery::draw(p, 0.3); },
                                                        path.string()));
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, CreatureGallery::size().x);
    EXPECT_EQ(png->h, CreatureGallery::size().y);
    SDL_FreeSurface(png);
    EXPECT_GT(std::filesystem::file_size(path), 100'000u);
}
