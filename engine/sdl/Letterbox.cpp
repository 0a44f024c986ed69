#include "engine/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Letterbox::Letterbox(glm::vec2 canvas, glm::vec2 output) : canvas_(canvas) {
    if (canvas.x <= 0.0f || canvas.y <= 0.0f || output.x <= 0.0f || output.y <= 0.0f) return;
    scale_ = std::min(output.x / canvas.x, output.y / canvas.y);
    // On whole pixels: a bar edge halfway through a pixel shows as a bright line under a dimmed panel.
    offset_ = glm::floor((output - canvas * scale_) * 0.5f);
}

}  // namespace engine::sdl
