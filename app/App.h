#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/ColorVision.h"
#include "engine/sdl/SdlRendererChoice.h"

struct AppOptions {
    bool headless = false;
    std::optional<std::string> profile_dir;
    std::optional<std::string> script;
    std::optional<long> frames;
    std::optional<std::string> screenshot;
    std::optional<std::string> gallery;
    // How the gallery and the screenshots are seen: normal, or simulated colour blindness.
    engine::Vision vision = engine::Vision::Normal;
    std::optional<std::string> remote_config;
    std::optional<std::string> profile_recovery;
    std::optional<std::string> frame_times;  // JSON file of the window's frame times, written at exit  // "restore" or "new": what to do with a damaged save
    // Seed of every random choice; without one a fresh seed is drawn and logged.
    std::optional<std::uint64_t> seed;
    int window_width = 540;
    int window_height = 960;
    bool fullscreen = false;
    engine::sdl::RendererKind renderer = engine::sdl::RendererKind::Auto;  // what draws the window
    bool ads_production = false;  // ads out of test mode: the remote configuration picks the network
    // Headless with sound: the effects go to SDL's audio driver (SDL_AUDIODRIVER, e.g. "disk"
    // to record them) and frames are paced to real time, so what is heard matches the game.
    bool audio = false;
};

// Opens the profile, builds the engine and the game, and runs until the game quits.
// Returns the process exit code.
int run_app(const AppOptions& options);
