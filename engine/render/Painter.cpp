/*
 * Cuts an outline into coloured triangles and hands them to triangles() in one call, for painters
 * that do not override fill(). A convex outline becomes a fan; a concave one loses one ear at a
 * time until a triangle is left. Colour depends on a point's height within the whole outline, so
 * neighbouring triangles agree at shared points.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

float cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool inside_triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c, float winding) {
    // Points on an edge count as inside, so an ear touched by another corner is refused.
    return cross(a, b, p) * winding >= 0.0f && cross(b, c, p) * winding >= 0.0f && cross(c, a, p) * winding >= 0.0f;
}

}  // namespace

void Painter::fill(std::span<const glm::vec2> outline, const glm::vec4& top, const glm::vec4& bottom) {
    const std::size_t n = outline.size();
    if (n < 3) return;
    float area = 0.0f, y_min = outline[0].y, y_max = outline[0].y;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
        // Sums to twice the signed area; just the sign is used, so the tests below work for either
        // winding.
        area += a.x * b.y - b.x * a.y;
        y_min = std::min(y_min, a.y);
        y_max = std::max(y_max, a.y);
    }
    const float winding = area >= 0.0f ? 1.0f : -1.0f;
    const float height = std::max(y_max - y_min, 1e-4f);
    thread_local std::vector<PaintVertex> out;
    out.clear();
    auto emit = [&](std::size_t a, std::size_t b, std::size_t c) {
        for (const std::size_t i : {a, b, c}) {
            const float t = std::clamp((outline[i].y - y_min) / height, 0.0f, 1.0f);
            out.push_back({outline[i], top + (bottom - top) * t});
        }
    };
    bool convex = true;
    for (std::size_t i = 0; i < n && convex; ++i) convex = cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]) * winding >= 0.0f;
    thread_local std::vector<std::size_t> remaining;
    remaining.resize(n);
    for (std::size_t i = 0; i < n; ++i) remaining[i] = i;
    // Ear clipping for the concave ones: the drawings' outlines have a few dozen points at most.
    std::size_t guard = 0;
    // A pass removes one corner or breaks out, so the loop ends well before the guard reaches n *
    // n.
    while (!convex && remaining.size() > 3 && guard < n * n) {
        ++guard;
        const std::size_t m = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < m && !clipped; ++i) {
            const std::size_t ia = remaining[(i + m - 1) % m], ib = remaining[i], ic = remaining[(i + 1) % m];
            if (cross(outline[ia], outline[ib], outline[ic]) * winding <= 0.0f) continue;
            bool ear = true;
            for (std::size_t j = 0; j < m && ear; ++j) {
                const std::size_t k = remaining[j];
                if (k != ia && k != ib && k != ic && inside_triangle(outline[k], outline[ia], outline[ib], outline[ic], winding))
                    ear = false;
            }
            if (!ear) continue;
            emit(ia, ib, ic);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // degenerate outline: fan the rest rather than loop
    }
    // Covers a convex outline in full, or what ear clipping left. Six points give four triangles
    // either way: a fan of four, or three ears and the last one.
    for (std::size_t i = 1; i + 1 < remaining.size(); ++i) emit(remaining[0], remaining[i], remaining[i + 1]);
    triangles(out);
}

}  // namespace engine
