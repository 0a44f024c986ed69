/*
 * Runs the platform both in a window on SDL's dummy driver and offscreen, and judges it by the PNG
 * it saves and by the engine's clock. Each test opens a platform, builds an engine, attaches a
 * renderer to it and then calls run with a frame count and a file path. The last test also covers
 * how a closing platform lets go of the engine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/Visual.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/settings/MemorySettingsStore.h"
#include "engine/world/Camera.h"
#include "game/art/GameArt.h"
#include "tests/engine/sdl/PngFile.h"
#include "tests/engine/sdl/RenderScene.h"

namespace {

// SDL's dummy video driver opens windows without any display.
void use_dummy_video() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

// Puts a camera and one creature in the active scene, so that a frame has something to show.
void small_battlefield(engine::Engine& engine) {
    auto& camera = engine.active_scene().create("Main Camera");
    camera.transform.set_position({0.0f, 6.0f, -6.0f});
    camera.transform.look_at({0.0f, 0.0f, 1.0f});
    camera.add_component<engine::Camera>();
    auto& monster = engine.active_scene().create("Monster");
    auto& v = monster.add_component<engine::Visual>();
    v.kind = "monster";
    v.variant = 3;
}

}  // namespace

TEST(SdlPlatform, WindowRunsFramesAndSavesTheLastOneAtItsOwnSize) {
    use_dummy_video();
    engine::sdl::SdlPlatformOptions options;
    options.renderer = engine::sdl::RendererKind::Software;
    options.window_width = 360;  // fits the dummy driver's 1024 x 768 screen
    options.window_height = 640;
    auto platform = engine::sdl::SdlPlatform::open(options);
    ASSERT_NE(platform, nullptr);
    // Declared after the platform, so it is destroyed first, while the platform is still there.
    engine::Engine engine(std::make_unique<engine::MemorySettingsStore>());
    platform->attach_renderer(engine, std::make_unique<GameArt>());
    small_battlefield(engine);
    engine.time().target_frame_rate = 30;

    const auto path = RenderScene::scratch("window.png");
    // A picture left by an earlier run could otherwise pass the size check below.
    std::filesystem::remove(path);
    ASSERT_TRUE(platform->run(engine, 6, path.string()));
    EXPECT_EQ(engine.time().frame_count(), 6u);
    EXPECT_EQ(png_size(path), glm::ivec2(360, 640)) << "the window's 360 x 640 pixels, canvas letterboxed in";
    // Paced at 30 a second: the five frames after the first take at least a sixth of a second.
    EXPECT_GE(engine.time().realtime_since_startup(), 5.0 / 30.0 - 0.01);
    // The window maps its points onto the canvas: its centre is the canvas's centre.
    EXPECT_EQ(platform->window_to_canvas({180.0f, 320.0f}), glm::vec2(540.0f, 960.0f));

    engine.quit();
    EXPECT_FALSE(platform->frame(engine)) << "a quitting game ends the loop";
    EXPECT_EQ(engine.time().frame_count(), 6u);
}

TEST(SdlPlatform, AWindowTallerThanTheScreenOpensScaledDownToFitIt) {
    use_dummy_video();
    engine::sdl::SdlPlatformOptions options;  // 540 x 960 asked, on a 768-pixel-high screen
    options.renderer = engine::sdl::RendererKind::Software;
    auto platform = engine::sdl::SdlPlatform::open(options);
    ASSERT_NE(platform, nullptr);
    engine::Engine engine(std::make_unique<engine::MemorySettingsStore>());
    platform->attach_renderer(engine, std::make_unique<GameArt>());
    const auto path = RenderScene::scratch("fitted.png");
    ASSERT_TRUE(platform->run(engine, 1, path.string()));
    // A missing size becomes 0 x 0, which fails the height check instead of reading an empty
    // optional.
    const glm::ivec2 size = png_size(path).value_or(glm::ivec2(0));
    // This allows at most 738 pixels of height, where the width would be about 415.
    EXPECT_LE(size.y, 768 - 30) << "room is left for the title bar";
    EXPECT_GT(size.y, 600) << "scaled only as much as needed";
    EXPECT_NEAR(static_cast<float>(size.x) / size.y, 540.0f / 960.0f, 0.01f);
}

TEST(SdlPlatform, OffscreenRunsFixedStepsWithoutAnyVideoAndDetachesOnClose) {
    engine::sdl::SdlPlatformOptions options;
    options.offscreen = true;
    auto platform = engine::sdl::SdlPlatform::open(options);
    ASSERT_NE(platform, nullptr);
    engine::Engine engine(std::make_unique<engine::MemorySettingsStore>());
    platform->attach_renderer(engine, std::make_unique<GameArt>());
    small_battlefield(engine);

    const auto path = RenderScene::scratch("offscreen.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(platform->run(engine, 3, path.string()));
    EXPECT_EQ(png_size(path), glm::ivec2(1080, 1920));
    // Three steps of 1/60 second give 0.05 however much real time has passed.
    EXPECT_DOUBLE_EQ(engine.time().time(), 3.0 / 60.0);
    // With zero frames to run the save is still tried, and its failure comes back as run's result.
    EXPECT_FALSE(platform->run(engine, 0, "/nonexistent-folder/shot.png")) << "an unwritable file is reported";

    // Here the platform goes before the engine, the reverse of the window tests, so the engine
    // must not keep a pointer to the renderer.
    platform.reset();
    EXPECT_EQ(engine.renderer(), nullptr) << "the renderer drew on the platform's picture and left with it";
    engine.step();  // and the engine goes on without one
}
