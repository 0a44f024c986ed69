/*
 * Checks how the program picks between accelerated and software drawing, from the pure decisions
 * up to a real window. A child process probes for a renderer and reports in one line of text; that
 * line is parsed into an answer, and the answer together with the requested kind yields either a
 * reason to draw in software or none. The last two tests use SDL's dummy video driver, so they
 * need no display.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRendererChoice.h"

using engine::sdl::RendererKind;
using engine::sdl::RendererProbe;
using engine::sdl::RendererProbeAnswer;
using engine::sdl::SdlRendererChoice;
using Found = RendererProbeAnswer::Found;

// The letters LLVM alone decide nothing: llvmpipe and SWR carry them, and so does the Radeon row,
// which has to pass as hardware.
TEST(SdlRendererChoice, KnowsSoftwareRasterisersByTheirOpenGlName) {
    struct Case {
        const char* gl_renderer;
        bool software;
    };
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

// Names match by exact case, and an unknown or empty one gives nullopt instead of falling back to
// Auto.
TEST(SdlRendererChoice, ReadsTheCommandLineNames) {
    EXPECT_EQ(SdlRendererChoice::named("auto"), RendererKind::Auto);
    EXPECT_EQ(SdlRendererChoice::named("software"), RendererKind::Software);
    EXPECT_EQ(SdlRendererChoice::named("gpu"), RendererKind::Gpu);
    EXPECT_EQ(SdlRendererChoice::named("GPU"), std::nullopt);
    EXPECT_EQ(SdlRendererChoice::named(""), std::nullopt);
}

TEST(SdlRendererChoice, AutoDrawsInSoftwareOnlyWhenTheProbeFoundNoGpu) {
    struct Case {
        RendererKind kind;
        RendererProbeAnswer probe;
        // Holds the exact reason when software is chosen; nullopt means the accelerated renderer
        // is to be tried.
        std::optional<std::string> software_reason;
    };
    // Found is Accelerated here too, so only the OpenGL name tells this answer from the intel one.
    const RendererProbeAnswer llvmpipe{Found::Accelerated, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)"};
    const RendererProbeAnswer intel{Found::Accelerated, "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"};
    const RendererProbeAnswer none{Found::NoAccelerated, "", ""};
    const RendererProbeAnswer unknown{};
    const Case cases[] = {
        {RendererKind::Auto, llvmpipe, "the only OpenGL is llvmpipe (LLVM 15.0.6, 256 bits), a software rasteriser"},
        {RendererKind::Auto, none, "no accelerated renderer"},
        {RendererKind::Auto, intel, std::nullopt},
        {RendererKind::Auto, {Found::Accelerated, "opengles2", ""}, std::nullopt},  // not OpenGL: nothing to refuse
        {RendererKind::Auto, unknown, std::nullopt},  // no answer: the accelerated one is looked at once made
        {RendererKind::Software, intel, "asked for"},
        {RendererKind::Gpu, llvmpipe, std::nullopt},  // asked for: even a software rasteriser
        {RendererKind::Gpu, none, std::nullopt},      // making it fails, and the window falls back by itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlRendererChoice::software_reason(c.kind, c.probe), c.software_reason)
            << static_cast<int>(c.kind) << " " << c.probe.line();
}

// An empty OpenGL name has to survive the round trip, but an empty renderer name between two tabs
// makes the whole line Unknown.
TEST(SdlRendererChoice, ProbeAnswersSurviveTheirLine) {
    for (const RendererProbeAnswer& sent : {RendererProbeAnswer{Found::Accelerated, "opengl", "llvmpipe (LLVM 15.0.6)"},
                                            RendererProbeAnswer{Found::Accelerated, "opengles2", ""},
                                            RendererProbeAnswer{Found::NoAccelerated, "", ""}}) {
        const RendererProbeAnswer read = RendererProbeAnswer::parse(sent.line());
        EXPECT_EQ(read.found, sent.found) << sent.line();
        EXPECT_EQ(read.name, sent.name);
        EXPECT_EQ(read.gl_renderer, sent.gl_renderer);
    }
    // A child that died, or wrote something else, has no answer.
    for (const char* garbled : {"", "\n", "accelerated", "accelerated\t\tllvmpipe", "opengl\tllvmpipe"})
        EXPECT_EQ(RendererProbeAnswer::parse(garbled).found, Found::Unknown) << garbled;
}

TEST(SdlRendererChoice, ProbeInAChildProcessFindsNoAcceleratedRendererWithoutADisplay) {
    // Set before the probe starts so that the child can inherit it; the final 0 keeps a driver
    // already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // windows without a display, and no OpenGL
    const auto probe = RendererProbe::start();
    ASSERT_NE(probe, nullptr);
    // Expecting NoAccelerated, not merely a lack of Accelerated, makes the test fail when the
    // child dies or writes garbage, since that parses as Unknown.
    EXPECT_EQ(probe->answer(std::chrono::seconds(10)).found, Found::NoAccelerated);
}

// The kinds get to software by different routes: Software is asked for outright, while Gpu gets no
// software reason from any probe answer and depends on the window falling back.
TEST(SdlRendererChoice, WithoutAnAcceleratedRendererEveryChoiceDrawsInSoftware) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // windows without a display, and no OpenGL
    for (const RendererKind kind : {RendererKind::Auto, RendererKind::Gpu, RendererKind::Software}) {
        engine::sdl::SdlPlatformOptions options;
        options.renderer = kind;
        const auto platform = engine::sdl::SdlPlatform::open(options);
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->renderer_name(), "software");
    }
}
