#include "engine/render/ConvexClip.h"

namespace engine {

namespace {

float cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

std::vector<glm::vec2> clip_convex(std::span<const glm::vec2> shape, std::span<const glm::vec2> window) {
    std::vector<glm::vec2> out(shape.begin(), shape.end());
    const std::size_t n = window.size();
    if (n < 3 || out.size() < 3) return {};
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) area += cross(window[i], window[(i + 1) % n]);
    const float side = area < 0.0f ? -1.0f : 1.0f;  // the inside is on this side of every edge
    std::vector<glm::vec2> in;
    // Cut by each edge of the window in turn, keeping what lies on its inner side.
    for (std::size_t e = 0; e < n && !out.empty(); ++e) {
        const glm::vec2 a = window[e], edge = window[(e + 1) % n] - a;
        auto inside = [&](glm::vec2 p) { return side * cross(edge, p - a); };
        in.swap(out);
        out.clear();
        for (std::size_t i = 0; i < in.size(); ++i) {
            const glm::vec2 p = in[i], q = in[(i + 1) % in.size()];
            const float dp = inside(p), dq = inside(q);
            if (dp >= 0.0f) out.push_back(p);
            if ((dp > 0.0f && dq < 0.0f) || (dp < 0.0f && dq > 0.0f)) out.push_back(p + (q - p) * (dp / (dp - dq)));
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

}  // namespace engine
