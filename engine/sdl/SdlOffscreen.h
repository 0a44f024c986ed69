#pragma once
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ColorVision.h"
#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

// A picture in memory drawn by SDL's software renderer: no window, no video driver.
// Headless screenshots, the creature gallery and the render benchmark draw here.
class SdlOffscreen {
public:
    explicit SdlOffscreen(glm::ivec2 size);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The surface an offscreen picture's renderer draws on; null for any other renderer.
    static SDL_Surface* surface_of(SDL_Renderer* renderer);
    glm::ivec2 size() const { return size_; }
    bool save_png(const std::string& path, Vision vision = Vision::Normal) const;
    // What has been drawn so far, row by row, as 0xAARRGGBB.
    std::vector<std::uint32_t> pixels() const;

    // Draws once with a painter in canvas pixels (the picture's own size) over `background`
    // and writes the PNG; false with a logged reason on failure.
    static bool paint_to_png(glm::ivec2 size, const glm::vec4& background,
                             const std::function<void(Painter&)>& draw, const std::string& path,
                             Vision vision = Vision::Normal);

private:
    glm::ivec2 size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine::sdl
