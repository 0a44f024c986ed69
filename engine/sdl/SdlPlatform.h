#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/clock/FrameTimes.h"
#include "engine/render/ArtLibrary.h"
#include "engine/sdl/SdlInputMapper.h"
#include "engine/sdl/SdlRendererChoice.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class Engine;
}

namespace engine::sdl {

class SdlOffscreen;
class SdlRenderer;

struct SdlPlatformOptions {
    int window_width = 540;  // window size in screen points; the canvas is fitted inside
    int window_height = 960;
    bool fullscreen = false;
    // No window at all: frames are stepped at a fixed 1/60 s and not drawn; a screenshot
    // draws the current one offscreen with the software renderer at 1080 x 1920 (no video
    // driver needed).
    bool offscreen = false;
    RendererKind renderer = RendererKind::Auto;  // what draws a window
    // Auto's look at the accelerated renderer, started early by the caller; without one the
    // window starts its own.
    std::shared_ptr<RendererProbe> probe;
    std::string title = "Mergefront";
};

// The desktop front end: a resizable portrait window (high-DPI aware) showing the
// 1080 x 1920 canvas letterboxed, its input fed into the engine, frames paced at the
// target frame rate, the game clock paused while minimised, a clean quit on close.
class SdlPlatform {
public:
    // Null, with the reason logged, when SDL cannot give a window (or a picture).
    static std::unique_ptr<SdlPlatform> open(const SdlPlatformOptions& options);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Gives the engine its renderer (drawing with `art`); it stays attached until this
    // platform goes, which detaches it from the engine if that still exists.
    SdlRenderer& attach_renderer(Engine& engine, std::unique_ptr<ArtLibrary> art);
    SdlRenderer* renderer() const { return renderer_; }

    // Handles what the window reported since the last call: input into engine.input(),
    // minimising, resizing. False once the window has been closed.
    bool pump(Engine& engine);
    // One frame: pump, step the engine by the real time elapsed (0 game time while
    // minimised; a fixed 1/60 s offscreen), wait out the rest of the frame at the
    // target frame rate. False when the game should end (window closed, engine quit).
    bool frame(Engine& engine);
    // Frames until the game ends or `frames` have run (negative: no limit); then the last
    // frame to `screenshot` if one is given. False if that screenshot could not be written.
    bool run(Engine& engine, long frames = -1, const std::string& screenshot = {});

    // How long each window frame took before its wait (none offscreen).
    const FrameTimes& frame_times() const { return frame_times_; }
    // SDL's name of what draws the frames: "software", "opengl", ...
    std::string renderer_name() const;
    bool minimised() const { return minimised_; }
    bool closed() const { return closed_; }
    // Window points to canvas pixels, as the pointer is mapped.
    glm::vec2 window_to_canvas(glm::vec2 point) const { return input_.to_canvas(point); }

private:
    SdlPlatform() = default;
    void update_window_size();

    SdlPlatformOptions options_;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* window_renderer_ = nullptr;
    std::unique_ptr<SdlOffscreen> offscreen_;
    SdlRenderer* renderer_ = nullptr;  // owned by the engine it is attached to
    Engine* engine_ = nullptr;
    SdlInputMapper input_;
    bool minimised_ = false;
    bool closed_ = false;
    unsigned long long last_counter_ = 0;
    unsigned long long deadline_ = 0;
    FrameTimes frame_times_;
};

}  // namespace engine::sdl
