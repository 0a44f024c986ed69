/*
 * Covers how a renderer is chosen: telling software OpenGL drivers from hardware by name, turning
 * a command-line word into a kind, and what a platform opened with each kind ends up drawing with.
 * The first two parts are plain lookups on strings; the last opens platforms on SDL's dummy
 * driver.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRendererChoice.h"

using engine::sdl::RendererKind;
using engine::sdl::SdlRendererChoice;

TEST(SdlRendererChoice, KnowsSoftwareRasterisersByTheirOpenGlName) {
    struct Case {
        const char* gl_renderer;
        bool software;
    };
    // The word LLVM alone decides nothing: it appears in two of the software names and in a
    // hardware one.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"SWR (LLVM 6.0.0, 256 bits)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},  // LLVM-built, on the GPU
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"", false},  // no OpenGL at all: nothing to refuse
    };
    for (const Case& c : cases) EXPECT_EQ(SdlRendererChoice::is_software_rasteriser(c.gl_renderer), c.software) << c.gl_renderer;
}

TEST(SdlRendererChoice, ReadsTheCommandLineNames) {
    EXPECT_EQ(SdlRendererChoice::named("auto"), RendererKind::Auto);
    EXPECT_EQ(SdlRendererChoice::named("software"), RendererKind::Software);
    EXPECT_EQ(SdlRendererChoice::named("gpu"), RendererKind::Gpu);
    // Case matters, and an unknown name gives nothing instead of falling back to Auto.
    EXPECT_EQ(SdlRendererChoice::named("GPU"), std::nullopt);
    EXPECT_EQ(SdlRendererChoice::named(""), std::nullopt);
}

TEST(SdlRendererChoice, WithoutAnAcceleratedRendererEveryChoiceDrawsInSoftware) {
    // The last argument, 0, keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // windows without a display, and no OpenGL
    for (const RendererKind kind : {RendererKind::Auto, RendererKind::Gpu, RendererKind::Software}) {
        engine::sdl::SdlPlatformOptions options;
        options.renderer = kind;
        const auto platform = engine::sdl::SdlPlatform::open(options);
        ASSERT_NE(platform, nullptr);
        // Even an explicit Gpu request opens and falls back, instead of failing.
        EXPECT_EQ(platform->renderer_name(), "software");
    }
}
