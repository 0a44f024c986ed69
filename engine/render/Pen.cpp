/*
 * Builds shapes in a local frame, held as an origin and two axes, and sends them to a Painter in
 * mapped coordinates. translated(), scaled() and rotated() return changed copies, so a nested
 * drawing gets its own frame and nothing has to be restored afterwards. Most filled shapes end in
 * shape(), which passes one outline to Painter::fill(); those that need a colour per vertex, or a
 * hole, build triangles for emit() instead. The point buffers are thread local and reused, so
 * their contents last only until the next shape that uses the same buffer.
 */
#include "engine/render/Pen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kTau = 6.28318530718f;

// Shapes are built in a reused buffer: the frame draws hundreds of them.
std::vector<PaintVertex>& scratch() {
    // Clearing keeps the capacity, so later shapes rarely allocate. A second call on the same
    // thread empties what the first one returned, so emit the vertices before asking again.
    thread_local std::vector<PaintVertex> buffer;
    buffer.clear();
    return buffer;
}

}  // namespace

Pen Pen::translated(glm::vec2 offset) const {
    Pen p = *this;
    // The offset is in this frame's own units, so it is scaled and turned along with the frame.
    p.origin_ = map(offset);
    return p;
}

Pen Pen::scaled(glm::vec2 factors) const {
    Pen p = *this;
    // The origin stays put, so scaling happens around it. A negative factor mirrors the frame.
    p.axis_x_ *= factors.x;
    p.axis_y_ *= factors.y;
    return p;
}

Pen Pen::rotated(float radians) const {
    Pen p = *this;
    const float c = std::cos(radians), s = std::sin(radians);
    // Both lines read this pen's axes, not the copy's, so the first result cannot leak into the
    // second. A quarter turn makes the new x axis the old y axis, and the new y axis the old x
    // axis reversed; with y pointing down, positive angles turn clockwise.
    p.axis_x_ = axis_x_ * c + axis_y_ * s;
    p.axis_y_ = -axis_x_ * s + axis_y_ * c;
    return p;
}

// One number for a frame that may be stretched: axes of length 2 and 4 give 3.
float Pen::pixel_scale() const { return (glm::length(axis_x_) + glm::length(axis_y_)) * 0.5f; }

int Pen::segments_for(float local_radius) const {
    const float pixels = local_radius * pixel_scale();
    // The gap between a chord and its arc grows with radius / n², so a count that follows the
    // square root holds it near 0.4 pixel. A radius of 16 pixels gives 14 segments and 100 gives
    // 35; the upper limit is reached at about 335.
    return std::clamp(static_cast<int>(std::sqrt(std::max(pixels, 0.0f)) * 3.5f), 8, 64);
}

void Pen::triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& color) const {
    const PaintVertex v[3] = {{map(a), color}, {map(b), color}, {map(c), color}};
    emit(v);
}

void Pen::quad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, const glm::vec4& ca, const glm::vec4& cb,
               const glm::vec4& cc, const glm::vec4& cd) const {
    const PaintVertex pa{map(a), ca}, pb{map(b), cb}, pc{map(c), cc}, pd{map(d), cd};
    // Split along a-c, so the corners must be given in order around the edge.
    const PaintVertex v[6] = {pa, pb, pc, pa, pc, pd};
    emit(v);
}

void Pen::rect(glm::vec2 min, glm::vec2 max, const glm::vec4& color) const {
    const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    shape(corners, color, color);
}

void Pen::rect_gradient(glm::vec2 min, glm::vec2 max, const glm::vec4& top, const glm::vec4& bottom) const {
    const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    shape(corners, top, bottom);
}

void Pen::rounded_rect(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& color) const {
    rounded_rect_gradient(min, max, radius, color, color);
}

void Pen::rounded_rect_gradient(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& top,
                                const glm::vec4& bottom) const {
    // At most half the shorter side, or opposite corners would overlap: a 100 by 20 box asked for
    // radius 30 gets 10 and becomes a pill.
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    if (radius <= 0.0f) return rect_gradient(min, max, top, bottom);
    const int per_corner = std::max(2, segments_for(radius) / 4);
    // The order follows the angle: corner 0 sweeps the first quarter turn, towards max x and max
    // y, and the rest continue from there. The straight sides appear where one corner's last point
    // joins the next one's first.
    const glm::vec2 centers[4] = {{max.x - radius, max.y - radius}, {min.x + radius, max.y - radius},
                                  {min.x + radius, min.y + radius}, {max.x - radius, min.y + radius}};
    thread_local std::vector<glm::vec2> outline;
    outline.clear();
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= per_corner; ++i) {
            const float a = kTau * 0.25f * (corner + static_cast<float>(i) / per_corner);
            outline.push_back(centers[corner] + glm::vec2(std::cos(a), std::sin(a)) * radius);
        }
    shape(outline, top, bottom);
}

void Pen::polygon(std::span<const glm::vec2> points, const glm::vec4& color) const { shape(points, color, color); }

void Pen::shape(std::span<const glm::vec2> local, const glm::vec4& top, const glm::vec4& bottom) const {
    if (local.size() < 3) return;
    thread_local std::vector<glm::vec2> mapped;
    mapped.clear();
    for (const glm::vec2& p : local) mapped.push_back(map(p));
    // The painter runs a gradient down the screen; the local one is the same while the
    // frame stands upright (a flipped frame runs it the other way).
    if (top == bottom || (axis_x_.y == 0.0f && axis_y_.x == 0.0f)) {
        // The fill colours by height on screen, so in a flipped frame the colours are swapped to
        // keep `top` at the smallest local y.
        const bool flipped = axis_y_.y < 0.0f;
        painter_->fill(mapped, flipped ? bottom : top, flipped ? top : bottom);
        return;
    }
    // A turned gradient (convex shapes only: rounded rectangles): a fan coloured by local height.
    float y_min = local[0].y, y_max = local[0].y;
    for (const glm::vec2& p : local) {
        y_min = std::min(y_min, p.y);
        y_max = std::max(y_max, p.y);
    }
    // Heights come from the local points while positions are mapped, so the gradient turns with
    // the frame. The floor avoids dividing by zero on a flat shape.
    const float height = std::max(y_max - y_min, 1e-4f);
    auto& v = scratch();
    for (std::size_t i = 1; i + 1 < local.size(); ++i)
        for (const std::size_t k : {std::size_t{0}, i, i + 1})
            v.push_back({mapped[k], mix_color(top, bottom, (local[k].y - y_min) / height)});
    emit(v);
}

void Pen::ellipse(glm::vec2 center, glm::vec2 radii, const glm::vec4& color) const {
    const int n = segments_for(std::max(std::abs(radii.x), std::abs(radii.y)));
    thread_local std::vector<glm::vec2> outline;
    outline.clear();
    // Stops short of n because the outline closes itself; a point at the full turn would repeat
    // the first.
    for (int i = 0; i < n; ++i) {
        const float a = kTau * static_cast<float>(i) / n;
        outline.push_back(center + glm::vec2(std::cos(a) * radii.x, std::sin(a) * radii.y));
    }
    shape(outline, color, color);
}

void Pen::ellipse_shaded(glm::vec2 center, glm::vec2 radii, const glm::vec4& inner, const glm::vec4& outer,
                         glm::vec2 light) const {
    const int n = segments_for(std::max(std::abs(radii.x), std::abs(radii.y)));
    auto& v = scratch();
    // `light` is in units of the radii: (-0.3, -0.4) with radii (10, 20) moves the hub 3 left and
    // 8 up. Its length should stay below 1, so the hub is inside the rim and the fan does not fold
    // over.
    const PaintVertex hub{map(center + light * radii), inner};
    glm::vec2 prev = center + glm::vec2(radii.x, 0.0f);
    for (int i = 1; i <= n; ++i) {
        const float a = kTau * static_cast<float>(i) / n;
        const glm::vec2 p = center + glm::vec2(std::cos(a) * radii.x, std::sin(a) * radii.y);
        v.push_back(hub);
        v.push_back({map(prev), outer});
        v.push_back({map(p), outer});
        prev = p;
    }
    emit(v);
}

void Pen::pie(glm::vec2 center, float radius, float from, float to, const glm::vec4& color) const {
    // Takes the arc's share of a full circle's segments: at a radius of 16 pixels a quarter turn
    // gets 14 / 4, cut to 3, plus 1. The absolute value allows `to` to be below `from`.
    const int n = std::max(2, static_cast<int>(segments_for(radius) * std::abs(to - from) / kTau) + 1);
    thread_local std::vector<glm::vec2> outline;
    outline.assign(1, center);
    for (int i = 0; i <= n; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / n;
        outline.push_back(center + glm::vec2(std::cos(a), std::sin(a)) * radius);
    }
    shape(outline, color, color);
}

void Pen::arc(glm::vec2 center, float radius, float width, float from, float to, const glm::vec4& color) const {
    const int n = std::max(2, static_cast<int>(segments_for(radius) * std::abs(to - from) / kTau) + 1);
    // The width straddles the radius: radius 10 and width 4 fill from 8 to 12.
    const float r0 = radius - width * 0.5f, r1 = radius + width * 0.5f;
    // A full ring is two circles; an outline cannot hold its hole, so it goes in bands.
    if (std::abs(to - from) >= kTau - 1e-3f) {
        auto& v = scratch();
        for (int i = 0; i < n; ++i) {
            const float a = from + (to - from) * static_cast<float>(i) / n;
            const float b = from + (to - from) * static_cast<float>(i + 1) / n;
            const glm::vec2 da(std::cos(a), std::sin(a)), db(std::cos(b), std::sin(b));
            const PaintVertex p0{map(center + da * r0), color}, p1{map(center + da * r1), color},
                p2{map(center + db * r1), color}, p3{map(center + db * r0), color};
            v.insert(v.end(), {p0, p1, p2, p0, p2, p3});
        }
        emit(v);
        return;
    }
    thread_local std::vector<glm::vec2> outline;
    outline.clear();
    for (int i = 0; i <= n; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / n;
        outline.push_back(center + glm::vec2(std::cos(a), std::sin(a)) * r1);
    }
    // The inner edge runs backwards so that the outline goes round the band without crossing
    // itself, as fill() expects.
    for (int i = n; i >= 0; --i) {
        const float a = from + (to - from) * static_cast<float>(i) / n;
        outline.push_back(center + glm::vec2(std::cos(a), std::sin(a)) * r0);
    }
    shape(outline, color, color);
}

void Pen::line(glm::vec2 a, glm::vec2 b, float width, const glm::vec4& color) const {
    const glm::vec2 d = b - a;
    const float len = glm::length(d);
    // A line this short has no usable direction, and the next step divides by its length.
    if (len < 1e-6f) return;
    // A perpendicular half the width long: from (0,0) to (10,0) with width 4 it is (0,2), so the
    // line covers y from -2 to 2 and ends flat at both points.
    const glm::vec2 n = glm::vec2(-d.y, d.x) / len * (width * 0.5f);
    const glm::vec2 corners[4] = {a + n, b + n, b - n, a - n};
    shape(corners, color, color);
}

void Pen::polyline(std::span<const glm::vec2> points, float width, const glm::vec4& color, bool closed) const {
    if (points.size() < 2) return;
    // Four points make three segments, or four when closed, where the modulo joins the last point
    // to the first.
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) line(points[i], points[(i + 1) % points.size()], width, color);
    // Round joints hide the notches between segments; tiny lines do without.
    if (width * pixel_scale() < 2.5f) return;
    // An open line gets no circles at its two ends, which stay flat; a closed one has a joint at
    // every point.
    const std::size_t first = closed ? 0 : 1, last = closed ? points.size() : points.size() - 1;
    for (std::size_t i = first; i < last; ++i) circle(points[i], width * 0.5f, color);
}

void Pen::ellipse_outlined(glm::vec2 center, glm::vec2 radii, const glm::vec4& fill, const glm::vec4& outline,
                           float width) const {
    // The outline is a full ellipse, larger by `width`, painted first; the fill must come second
    // to leave only the rim. A translucent fill would let the outline colour show through.
    ellipse(center, radii + glm::vec2(width), outline);
    ellipse(center, radii, fill);
}

void Pen::rounded_rect_outlined(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& fill,
                                const glm::vec4& outline, float width) const {
    // Growing the radius along with the box keeps the rim equally wide around the corners: radius
    // 6 with width 2 gives 8 outside.
    rounded_rect(min - glm::vec2(width), max + glm::vec2(width), radius + width, outline);
    rounded_rect(min, max, radius, fill);
}

void Pen::polygon_outlined(std::span<const glm::vec2> points, const glm::vec4& fill, const glm::vec4& outline,
                           float width) const {
    // The line is centred on the edge and the fill then hides its inner half, so twice the width
    // leaves `width` showing outside.
    polyline(points, width * 2.0f, outline, true);
    polygon(points, fill);
}

void Pen::text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style, TextAlign align) const {
    TextStyle scaled_style = style;
    // Text follows the frame in position and average size only, not in rotation or uneven stretch:
    // size 20 in a frame scaled 2 by 4 becomes 60.
    scaled_style.size = style.size * pixel_scale();
    painter_->text(utf8, map(anchor), scaled_style, align);
}

// Alpha is mixed as well, and t outside 0..1 gives one of the end colours.
glm::vec4 mix_color(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

glm::vec4 shade(const glm::vec4& c, float factor) {
    // Up to 1 the factor darkens towards black; above 1 the excess moves the colour towards white,
    // so 1.3 takes 0.5 to 0.65. From 2 upwards the result is white. Alpha is kept.
    const glm::vec3 rgb_part = factor <= 1.0f ? glm::vec3(c) * factor : glm::mix(glm::vec3(c), glm::vec3(1.0f), factor - 1.0f);
    return {glm::clamp(rgb_part, 0.0f, 1.0f), c.a};
}

glm::vec4 with_alpha(const glm::vec4& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

glm::vec4 rgb(unsigned hex, float alpha) {
    // Reads 0xRRGGBB and ignores higher bits: 0xFF8000 gives 1, about 0.502 and 0.
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

}  // namespace engine
