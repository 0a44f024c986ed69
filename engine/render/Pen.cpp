#include "engine/render/Pen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kTau = 6.28318530718f;

// Shapes are built in a reused buffer: the frame draws hundreds of them.
std::vector<PaintVertex>& scratch() {
    thread_local std::vector<PaintVertex> buffer;
    buffer.clear();
    return buffer;
}

float cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool inside_triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c, float winding) {
    return cross(a, b, p) * winding >= 0.0f && cross(b, c, p) * winding >= 0.0f && cross(c, a, p) * winding >= 0.0f;
}

}  // namespace

Pen Pen::translated(glm::vec2 offset) const {
    Pen p = *this;
    p.origin_ = map(offset);
    return p;
}

Pen Pen::scaled(glm::vec2 factors) const {
    Pen p = *this;
    p.axis_x_ *= factors.x;
    p.axis_y_ *= factors.y;
    return p;
}

Pen Pen::rotated(float radians) const {
    Pen p = *this;
    const float c = std::cos(radians), s = std::sin(radians);
    p.axis_x_ = axis_x_ * c + axis_y_ * s;
    p.axis_y_ = -axis_x_ * s + axis_y_ * c;
    return p;
}

float Pen::pixel_scale() const { return (glm::length(axis_x_) + glm::length(axis_y_)) * 0.5f; }

int Pen::segments_for(float local_radius) const {
    const float pixels = local_radius * pixel_scale();
    return std::clamp(static_cast<int>(std::sqrt(std::max(pixels, 0.0f)) * 3.5f), 8, 64);
}

void Pen::triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& color) const {
    const PaintVertex v[3] = {{map(a), color}, {map(b), color}, {map(c), color}};
    emit(v);
}

void Pen::quad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, const glm::vec4& ca, const glm::vec4& cb,
               const glm::vec4& cc, const glm::vec4& cd) const {
    const PaintVertex pa{map(a), ca}, pb{map(b), cb}, pc{map(c), cc}, pd{map(d), cd};
    const PaintVertex v[6] = {pa, pb, pc, pa, pc, pd};
    emit(v);
}

void Pen::rect(glm::vec2 min, glm::vec2 max, const glm::vec4& color) const {
    quad(min, {max.x, min.y}, max, {min.x, max.y}, color);
}

void Pen::rect_gradient(glm::vec2 min, glm::vec2 max, const glm::vec4& top, const glm::vec4& bottom) const {
    quad(min, {max.x, min.y}, max, {min.x, max.y}, top, top, bottom, bottom);
}

void Pen::rounded_rect(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& color) const {
    rounded_rect_gradient(min, max, radius, color, color);
}

// Bands for the straight parts and a fan round each corner's own centre: a single fan
// from the middle makes long slivers on a thin pill, and rasterisers leave pixel gaps
// along their shallow shared edges.
void Pen::rounded_rect_gradient(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& top,
                                const glm::vec4& bottom) const {
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    if (radius <= 0.0f) return rect_gradient(min, max, top, bottom);
    const int per_corner = std::max(2, segments_for(radius) / 4);
    const glm::vec2 centers[4] = {{max.x - radius, max.y - radius}, {min.x + radius, max.y - radius},
                                  {min.x + radius, min.y + radius}, {max.x - radius, min.y + radius}};
    const float height = std::max(max.y - min.y, 1e-4f);
    auto vertex = [&](glm::vec2 p) { return PaintVertex{map(p), mix_color(top, bottom, (p.y - min.y) / height)}; };
    auto& v = scratch();
    auto band = [&](glm::vec2 a, glm::vec2 b) {
        if (b.x - a.x <= 0.0f || b.y - a.y <= 0.0f) return;
        const PaintVertex tl = vertex(a), tr = vertex({b.x, a.y}), br = vertex(b), bl = vertex({a.x, b.y});
        v.insert(v.end(), {tl, tr, br, tl, br, bl});
    };
    band({min.x + radius, min.y}, {max.x - radius, max.y});
    band({min.x, min.y + radius}, {min.x + radius, max.y - radius});
    band({max.x - radius, min.y + radius}, {max.x, max.y - radius});
    for (int corner = 0; corner < 4; ++corner) {
        const PaintVertex hub = vertex(centers[corner]);
        glm::vec2 prev = centers[corner] + glm::vec2(std::cos(kTau * 0.25f * corner), std::sin(kTau * 0.25f * corner)) * radius;
        for (int i = 1; i <= per_corner; ++i) {
            const float a = kTau * 0.25f * (corner + static_cast<float>(i) / per_corner);
            const glm::vec2 p = centers[corner] + glm::vec2(std::cos(a), std::sin(a)) * radius;
            v.insert(v.end(), {hub, vertex(prev), vertex(p)});
            prev = p;
        }
    }
    emit(v);
}

void Pen::polygon(std::span<const glm::vec2> points, const glm::vec4& color) const {
    const std::size_t n = points.size();
    if (n < 3) return;
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = points[i], b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    const float winding = area >= 0.0f ? 1.0f : -1.0f;
    bool convex = true;
    for (std::size_t i = 0; i < n && convex; ++i)
        convex = cross(points[i], points[(i + 1) % n], points[(i + 2) % n]) * winding >= 0.0f;
    auto& v = scratch();
    if (convex) {  // a fan, which keeps a quad's two halves in the order painters recognise
        for (std::size_t i = 1; i + 1 < n; ++i) {
            v.push_back({map(points[0]), color});
            v.push_back({map(points[i]), color});
            v.push_back({map(points[i + 1]), color});
        }
        emit(v);
        return;
    }
    // Ear clipping: the drawings' outlines have a few dozen points at most.
    thread_local std::vector<std::size_t> remaining;
    remaining.resize(n);
    for (std::size_t i = 0; i < n; ++i) remaining[i] = i;
    std::size_t guard = 0;
    while (remaining.size() > 3 && guard < n * n) {
        ++guard;
        const std::size_t m = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < m; ++i) {
            const glm::vec2 a = points[remaining[(i + m - 1) % m]], b = points[remaining[i]],
                            c = points[remaining[(i + 1) % m]];
            if (cross(a, b, c) * winding <= 0.0f) continue;
            bool ear = true;
            for (std::size_t j = 0; j < m && ear; ++j) {
                const std::size_t k = remaining[j];
                if (k == remaining[(i + m - 1) % m] || k == remaining[i] || k == remaining[(i + 1) % m]) continue;
                if (inside_triangle(points[k], a, b, c, winding)) ear = false;
            }
            if (!ear) continue;
            v.push_back({map(a), color});
            v.push_back({map(b), color});
            v.push_back({map(c), color});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // degenerate outline: fan the rest rather than loop
    }
    for (std::size_t i = 1; i + 1 < remaining.size(); ++i) {
        v.push_back({map(points[remaining[0]]), color});
        v.push_back({map(points[remaining[i]]), color});
        v.push_back({map(points[remaining[i + 1]]), color});
    }
    emit(v);
}

void Pen::ellipse(glm::vec2 center, glm::vec2 radii, const glm::vec4& color) const {
    ellipse_shaded(center, radii, color, color, {0.0f, 0.0f});
}

void Pen::ellipse_shaded(glm::vec2 center, glm::vec2 radii, const glm::vec4& inner, const glm::vec4& outer,
                         glm::vec2 light) const {
    const int n = segments_for(std::max(std::abs(radii.x), std::abs(radii.y)));
    auto& v = scratch();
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
    const int n = std::max(2, static_cast<int>(segments_for(radius) * std::abs(to - from) / kTau) + 1);
    auto& v = scratch();
    glm::vec2 prev = center + glm::vec2(std::cos(from), std::sin(from)) * radius;
    for (int i = 1; i <= n; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / n;
        const glm::vec2 p = center + glm::vec2(std::cos(a), std::sin(a)) * radius;
        v.push_back({map(center), color});
        v.push_back({map(prev), color});
        v.push_back({map(p), color});
        prev = p;
    }
    emit(v);
}

void Pen::arc(glm::vec2 center, float radius, float width, float from, float to, const glm::vec4& color) const {
    const int n = std::max(2, static_cast<int>(segments_for(radius) * std::abs(to - from) / kTau) + 1);
    const float r0 = radius - width * 0.5f, r1 = radius + width * 0.5f;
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
}

void Pen::line(glm::vec2 a, glm::vec2 b, float width, const glm::vec4& color) const {
    const glm::vec2 d = b - a;
    const float len = glm::length(d);
    if (len < 1e-6f) return;
    const glm::vec2 n = glm::vec2(-d.y, d.x) / len * (width * 0.5f);
    quad(a + n, b + n, b - n, a - n, color);
}

void Pen::polyline(std::span<const glm::vec2> points, float width, const glm::vec4& color, bool closed) const {
    if (points.size() < 2) return;
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) line(points[i], points[(i + 1) % points.size()], width, color);
    // Round joints hide the notches between segments; tiny lines do without.
    if (width * pixel_scale() < 2.5f) return;
    const std::size_t first = closed ? 0 : 1, last = closed ? points.size() : points.size() - 1;
    for (std::size_t i = first; i < last; ++i) circle(points[i], width * 0.5f, color);
}

void Pen::ellipse_outlined(glm::vec2 center, glm::vec2 radii, const glm::vec4& fill, const glm::vec4& outline,
                           float width) const {
    ellipse(center, radii + glm::vec2(width), outline);
    ellipse(center, radii, fill);
}

void Pen::rounded_rect_outlined(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& fill,
                                const glm::vec4& outline, float width) const {
    rounded_rect(min - glm::vec2(width), max + glm::vec2(width), radius + width, outline);
    rounded_rect(min, max, radius, fill);
}

void Pen::polygon_outlined(std::span<const glm::vec2> points, const glm::vec4& fill, const glm::vec4& outline,
                           float width) const {
    polyline(points, width * 2.0f, outline, true);
    polygon(points, fill);
}

void Pen::text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style, TextAlign align) const {
    TextStyle scaled_style = style;
    scaled_style.size = style.size * pixel_scale();
    painter_->text(utf8, map(anchor), scaled_style, align);
}

glm::vec4 mix_color(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

glm::vec4 shade(const glm::vec4& c, float factor) {
    const glm::vec3 rgb_part = factor <= 1.0f ? glm::vec3(c) * factor : glm::mix(glm::vec3(c), glm::vec3(1.0f), factor - 1.0f);
    return {glm::clamp(rgb_part, 0.0f, 1.0f), c.a};
}

glm::vec4 with_alpha(const glm::vec4& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

glm::vec4 rgb(unsigned hex, float alpha) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

}  // namespace engine
