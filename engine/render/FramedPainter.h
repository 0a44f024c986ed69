#pragma once
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

// A painter seen through a move and a scale: a world canvas (a health bar) is laid out
// in its own pixels and lands on screen where its object is, at the size it has there.
class FramedPainter final : public Painter {
public:
    FramedPainter(Painter& inner, glm::vec2 origin, glm::vec2 scale) : inner_(inner), origin_(origin), scale_(scale) {}

    glm::vec2 map(glm::vec2 p) const { return origin_ + p * scale_; }

    void triangles(std::span<const PaintVertex> vertices) override;
    void text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style, TextAlign align) override;
    glm::vec2 measure_text(std::string_view utf8, const TextStyle& style) override;
    void push_clip(const PaintRect& rect) override;
    void pop_clip() override { inner_.pop_clip(); }
    void keep_clear(const PaintRect& rect) override { inner_.keep_clear({map(rect.min), map(rect.max)}); }

private:
    Painter& inner_;
    glm::vec2 origin_;
    glm::vec2 scale_;
    std::vector<PaintVertex> buffer_;
};

}  // namespace engine
