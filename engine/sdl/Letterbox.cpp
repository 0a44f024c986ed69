#include "engine/sdl/Letterbox.h"

#include <algorithm>

namespace engine::sdl {

Letterbox::Letterbox(glm::vec2 canvas, glm::vec2 output) : canvas_(canvas) {
    if (canvas.x <= 0.0f || canvas.y <= 0.0f || output.x <= 0.0f || output.y <= 0.0f) return;
    scale_ = std::min(output.x / canvas.x, output.y / canvas.y);
    offset_ = (output - canvas * scale_) * 0.5f;
}

}  // namespace engine::sdl
