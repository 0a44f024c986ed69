#pragma once
#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Painter.h"

namespace engine {

// Draws shapes on a Painter in a local frame of its own (moved, scaled, rotated,
// mirrored), so a drawing is written once in its own units and placed anywhere.
// A Pen is a small value: framing returns a new one and leaves this one as it was.
class Pen {
public:
    explicit Pen(Painter& painter) : painter_(&painter) {}

    Painter& painter() const { return *painter_; }
    Pen translated(glm::vec2 offset) const;
    Pen scaled(float factor) const { return scaled(glm::vec2(factor)); }
    Pen scaled(glm::vec2 factors) const;  // a negative x mirrors the drawing
    Pen rotated(float radians) const;
    glm::vec2 map(glm::vec2 local) const { return origin_ + axis_x_ * local.x + axis_y_ * local.y; }
    // Canvas pixels per local unit (the mean of both axes).
    float pixel_scale() const;

    void triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& color) const;
    // A convex quad a-b-c-d, each corner with its own colour.
    void quad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, const glm::vec4& ca, const glm::vec4& cb,
              const glm::vec4& cc, const glm::vec4& cd) const;
    void quad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, const glm::vec4& color) const {
        quad(a, b, c, d, color, color, color, color);
    }
    void rect(glm::vec2 min, glm::vec2 max, const glm::vec4& color) const;
    void rect_gradient(glm::vec2 min, glm::vec2 max, const glm::vec4& top, const glm::vec4& bottom) const;
    void rounded_rect(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& color) const;
    void rounded_rect_gradient(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& top,
                               const glm::vec4& bottom) const;
    // Any simple polygon, convex or not, in either winding.
    void polygon(std::span<const glm::vec2> points, const glm::vec4& color) const;
    void ellipse(glm::vec2 center, glm::vec2 radii, const glm::vec4& color) const;
    void circle(glm::vec2 center, float radius, const glm::vec4& color) const { ellipse(center, glm::vec2(radius), color); }
    // Round shading: `inner` at a highlight point offset from the centre by `light` (in radii), `outer` at the rim.
    void ellipse_shaded(glm::vec2 center, glm::vec2 radii, const glm::vec4& inner, const glm::vec4& outer,
                        glm::vec2 light = {-0.3f, -0.35f}) const;
    // A slice of a disc from angle `from` to `to` (radians, 0 = +x, growing towards +y).
    void pie(glm::vec2 center, float radius, float from, float to, const glm::vec4& color) const;
    // A band of `width` along the circle of `radius`, from angle `from` to `to`.
    void arc(glm::vec2 center, float radius, float width, float from, float to, const glm::vec4& color) const;
    void line(glm::vec2 a, glm::vec2 b, float width, const glm::vec4& color) const;
    // Segments with round joints; `closed` joins the last point to the first.
    void polyline(std::span<const glm::vec2> points, float width, const glm::vec4& color, bool closed = false) const;

    // The cartoon look: a dark rim of `outline` width around the filled shape.
    void ellipse_outlined(glm::vec2 center, glm::vec2 radii, const glm::vec4& fill, const glm::vec4& outline,
                          float width) const;
    void rounded_rect_outlined(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& fill,
                               const glm::vec4& outline, float width) const;
    void polygon_outlined(std::span<const glm::vec2> points, const glm::vec4& fill, const glm::vec4& outline,
                          float width) const;

    // Text at a local point; the size is in local units and follows the frame's scale.
    void text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style, TextAlign align = TextAlign::Center) const;

private:
    int segments_for(float local_radius) const;
    // Fills a local outline as one shape on the painter, with a local top-to-bottom gradient.
    void shape(std::span<const glm::vec2> local, const glm::vec4& top, const glm::vec4& bottom) const;
    void emit(std::span<const PaintVertex> vertices) const { painter_->triangles(vertices); }

    Painter* painter_;
    glm::vec2 origin_{0.0f};
    glm::vec2 axis_x_{1.0f, 0.0f};
    glm::vec2 axis_y_{0.0f, 1.0f};
};

// Colour helpers the drawings share.
glm::vec4 mix_color(const glm::vec4& a, const glm::vec4& b, float t);
glm::vec4 shade(const glm::vec4& c, float factor);  // <1 darker, >1 lighter; alpha kept
glm::vec4 with_alpha(const glm::vec4& c, float alpha);
glm::vec4 rgb(unsigned hex, float alpha = 1.0f);  // 0xRRGGBB

}  // namespace engine
