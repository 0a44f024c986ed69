#pragma once
#include <glm/glm.hpp>

#include "engine/render/Painter.h"

namespace engine::sdl {

// The canvas (1080 x 1920) fitted whole into the window's pixels, centred, with bars
// on the sides that do not match its shape. Maps both ways between the two.
class Letterbox {
public:
    Letterbox() = default;
    Letterbox(glm::vec2 canvas, glm::vec2 output);
    // A mapping given outright (a picture drawn at the screen's scale into its own texture).
    Letterbox(glm::vec2 canvas, float scale, glm::vec2 offset) : canvas_(canvas), scale_(scale), offset_(offset) {}

    float scale() const { return scale_; }
    glm::vec2 offset() const { return offset_; }
    glm::vec2 canvas() const { return canvas_; }
    glm::vec2 to_output(glm::vec2 canvas_point) const { return offset_ + canvas_point * scale_; }
    glm::vec2 to_canvas(glm::vec2 output_point) const { return (output_point - offset_) / scale_; }
    // The whole output pixels the canvas covers: a pixel it only partly covers belongs to the bars.
    PaintRect canvas_area() const { return {offset_, offset_ + glm::floor(canvas_ * scale_ + 1e-3f)}; }

private:
    glm::vec2 canvas_{1.0f};
    float scale_ = 1.0f;
    glm::vec2 offset_{0.0f};
};

}  // namespace engine::sdl
