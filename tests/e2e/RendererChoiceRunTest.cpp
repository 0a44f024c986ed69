#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {
const fs::path kXvfbRun = "/usr/bin/xvfb-run";
}  // namespace

// A window on an X server without a GPU (Xvfb: Mesa's llvmpipe is the only OpenGL).
TEST(RendererChoiceRun, OnASoftwareRasteriserAutoDrawsWithSdlsSoftwareRendererAndSaysWhy) {
    if (!fs::exists(kXvfbRun)) GTEST_SKIP() << "needs xvfb-run (Debian package xvfb)";
    const engine::testing::ScratchFolder folder;
    struct Case {
        const char* choice;
        const char* logged;
    };
    const Case cases[] = {
        {"auto", "renderer: software (the only OpenGL is llvmpipe"},
        {"gpu", "renderer: gpu (opengl on llvmpipe"},
        {"software", "renderer: software (asked for)"},
    };
    for (const Case& c : cases) {
        ProgramOptions options;
        options.binary = kXvfbRun;
        options.arguments = {"-a", MERGEFRONT_BINARY, "--renderer", c.choice, "--window", "270x480",
                             "--profile", (folder.path() / "profile").string(), "--frames", "3"};
        options.environment["SDL_VIDEODRIVER"] = std::nullopt;
        options.environment["LIBGL_ALWAYS_SOFTWARE"] = "1";  // llvmpipe even where Xvfb could reach a GPU
        // A real X window brings in D-Bus and Mesa. They keep a few allocations to the end of the
        // process, and Mesa's own threads synchronise in code the thread checker cannot see, so it
        // reports races inside the driver. These checks are for our code, which the headless runs
        // cover; here they would only judge the system's libraries.
        options.environment["ASAN_OPTIONS"] = "detect_leaks=0";
        options.environment["TSAN_OPTIONS"] = "report_bugs=0";
        const ProgramRun run = run_program("", options);
        EXPECT_EQ(run.exit_code, 0) << c.choice << "\n" << run.dump();
        EXPECT_NE(run.log.find(c.logged), std::string::npos) << c.choice << "\n" << run.dump();
    }
}
