#pragma once
#include <string>

namespace engine {

class Engine;

// Draws the loaded scenes once a frame. Headless runs have none; the SDL back end
// projects the world through the game camera and then draws the UI canvases.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void render(Engine& engine) = 0;
    // Writes the last drawn frame as a PNG; false with a logged reason on failure.
    virtual bool save_screenshot(const std::string& path) = 0;
};

}  // namespace engine
