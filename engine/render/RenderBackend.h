#pragma once
#include <functional>
#include <string>

#include "engine/render/ColorVision.h"
#include "engine/render/CoverageProbe.h"

namespace engine {

class Engine;
class Painter;

// Draws the loaded scenes once a frame. Headless runs have none; the SDL back end
// projects the world through the game camera and then draws the UI canvases.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void render(Engine& engine) = 0;
    // Runs `draw` on the painter before the next frame is drawn, under it: what it paints is
    // never seen, but the pictures and text lines it makes are kept, so a scene to come does
    // not make them in its first frame. Headless, nothing is drawn.
    virtual void prepare(std::function<void(Painter&)> draw) { (void)draw; }
    // Writes the last drawn frame as a PNG; false with a logged reason on failure.
    virtual bool save_screenshot(const std::string& path) = 0;
    // The same picture as a player with `vision` sees it.
    virtual bool save_screenshot_seen(const std::string& path, Vision vision) {
        return vision == Vision::Normal && save_screenshot(path);
    }
    // Draws the frame as the game stands and reports what was drawn over the marks it
    // keeps clear (the level badges); empty where nothing is drawn.
    virtual CoverageReport check_coverage(Engine& engine) {
        (void)engine;
        return {};
    }
};

}  // namespace engine
