/*
 * Forwards drawing to the inner painter, but first tests the outline of each visible shape or text
 * against the marks recorded so far, so a mark is judged only by what comes after it. triangles(),
 * fill() and text() reduce their input to an outline for check(), which cuts each mark to the
 * innermost clip and asks meets() for overlap. clips_ mirrors the clips sent to the inner painter,
 * so pushes and pops must pair up.
 */
#include "engine/render/CoverageProbe.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::size_t kCoversKept = 40;
// Shapes that merely touch a mark along its edge (anti-aliased rims) do not cover it.
constexpr float kTouch = 0.5f;

// Even-odd test: counts the edges crossed by a ray going right from p. The height test comes
// first, so a level edge is skipped before the division by b.y - a.y.
bool inside(glm::vec2 p, std::span<const glm::vec2> polygon) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Whether segment a-b passes through the open box.
bool crosses(glm::vec2 a, glm::vec2 b, const PaintRect& box) {
    // Liang-Barsky clipping of the segment against the box.
    float t0 = 0.0f, t1 = 1.0f;
    const glm::vec2 d = b - a;
    const std::array<std::pair<float, float>, 4> sides = {{{-d.x, a.x - box.min.x},
                                                           {d.x, box.max.x - a.x},
                                                           {-d.y, a.y - box.min.y},
                                                           {d.y, box.max.y - a.y}}};
    // A negative p enters through that side and raises t0; a positive one leaves and lowers t1.
    // From (0,5) to (20,5) against a box from (5,0) to (15,10), t runs from 0.25 to 0.75, so it
    // crosses. Merely touching a side leaves no stretch between t0 and t1, or q at 0.
    for (const auto& [p, q] : sides) {
        if (p == 0.0f) {
            if (q <= 0.0f) return false;
            continue;
        }
        const float r = q / p;
        if (p < 0.0f) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 >= t1) return false;
    }
    return true;
}

bool meets(std::span<const glm::vec2> polygon, const PaintRect& box) {
    for (std::size_t i = 0; i < polygon.size(); ++i)
        if (crosses(polygon[i], polygon[(i + 1) % polygon.size()], box)) return true;
    // With no edge entering the box, it lies wholly inside or wholly outside the polygon, so its
    // centre answers for all of it.
    return inside(box.center(), polygon);
}

}  // namespace

void CoverageProbe::check(std::span<const glm::vec2> outline, const std::string& what) {
    if (report_.marks.empty() || outline.size() < 3) return;
    PaintRect bounds{outline[0], outline[0]};
    for (const glm::vec2& p : outline) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    for (std::size_t m = 0; m < report_.marks.size(); ++m) {
        PaintRect box{report_.marks[m].min + kTouch, report_.marks[m].max - kTouch};
        if (!clips_.empty()) {
            box.min = glm::max(box.min, clips_.back().min);
            box.max = glm::min(box.max, clips_.back().max);
        }
        // A mark one pixel wide or less, or one clipped away, has no area left here and is
        // skipped.
        if (box.max.x <= box.min.x || box.max.y <= box.min.y || !meets(outline, box)) continue;
        // Details stop after 40 covers but the count goes on; one shape over two marks counts
        // twice.
        if (report_.covers.size() < kCoversKept) report_.covers.push_back({m, bounds, what});
        ++report_.cover_count;
    }
}

void CoverageProbe::triangles(std::span<const PaintVertex> vertices) {
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        if (vertices[i].color.a <= 0.0f && vertices[i + 1].color.a <= 0.0f && vertices[i + 2].color.a <= 0.0f) continue;
        const glm::vec2 corners[3] = {vertices[i].position, vertices[i + 1].position, vertices[i + 2].position};
        check(corners, "shape");
    }
    inner_.triangles(vertices);
}

void CoverageProbe::fill(std::span<const glm::vec2> outline, const glm::vec4& top, const glm::vec4& bottom) {
    if (top.a > 0.0f || bottom.a > 0.0f) check(outline, "shape");
    inner_.fill(outline, top, bottom);
}

void CoverageProbe::text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style, TextAlign align) {
    if (style.color.a > 0.0f && !utf8.empty()) {
        const glm::vec2 size = inner_.measure_text(utf8, style);
        const float left = align == TextAlign::Left ? anchor.x : align == TextAlign::Center ? anchor.x - size.x * 0.5f
                                                                                             : anchor.x - size.x;
        const glm::vec2 corners[4] = {{left, anchor.y}, {left + size.x, anchor.y}, {left + size.x, anchor.y + size.y},
                                      {left, anchor.y + size.y}};
        check(corners, std::string(utf8));
    }
    inner_.text(utf8, anchor, style, align);
}

void CoverageProbe::push_clip(const PaintRect& rect) {
    PaintRect clip = rect;
    if (!clips_.empty()) {
        clip.min = glm::max(clip.min, clips_.back().min);
        // Clips that do not overlap collapse to zero size instead of turning inside out: 150..200
        // within 0..100 becomes 150..150, and check() then skips the marks.
        clip.max = glm::max(glm::min(clip.max, clips_.back().max), clip.min);
    }
    clips_.push_back(clip);
    inner_.push_clip(rect);
}

void CoverageProbe::pop_clip() {
    if (!clips_.empty()) clips_.pop_back();
    inner_.pop_clip();
}

void CoverageProbe::picture(std::uint64_t key, glm::vec2 at, const PaintRect& bounds, const PictureDraw& draw) {
    (void)key;
    (void)bounds;
    // Passing this probe rather than the inner painter sends the picture's pieces through the
    // checks above.
    draw(*this, at);
}

}  // namespace engine
