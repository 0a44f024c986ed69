/*
 * Maps points with origin_ + p * scale_ and passes the calls to the inner painter; fill() is
 * inherited, so its outlines arrive here already cut into triangles.
 */
#include "engine/render/FramedPainter.h"

#include <cmath>

namespace engine {

void FramedPainter::triangles(std::span<const PaintVertex> vertices) {
    buffer_.assign(vertices.begin(), vertices.end());
    for (PaintVertex& v : buffer_) v.position = map(v.position);
    inner_.triangles(buffer_);
}

void FramedPainter::text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style, TextAlign align) {
    TextStyle scaled = style;
    scaled.size = style.size * std::abs(scale_.y);
    inner_.text(utf8, map(anchor), scaled, align);
}

glm::vec2 FramedPainter::measure_text(std::string_view utf8, const TextStyle& style) {
    TextStyle scaled = style;
    scaled.size = style.size * std::abs(scale_.y);
    const glm::vec2 s = glm::abs(scale_);
    // Measured at screen size, then divided back into canvas units; the floor avoids dividing by a
    // zero scale.
    return inner_.measure_text(utf8, scaled) / glm::max(s, glm::vec2(1e-6f));
}

void FramedPainter::push_clip(const PaintRect& rect) {
    // A negative scale swaps the corners, so they are sorted again.
    const glm::vec2 a = map(rect.min), b = map(rect.max);
    inner_.push_clip({glm::min(a, b), glm::max(a, b)});
}

}  // namespace engine
