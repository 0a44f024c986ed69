/*
 * Turns a filled outline into horizontal pixel runs with a coverage share, clipped to a rectangle.
 * Each pixel row is cut by a few sample lines; where a line crosses the outline, sorted crossings
 * pair up into inside spans. Those spans then yield the row's runs from left to right, with a
 * solid middle when the row allows it and summed overlaps elsewhere. The runs come out in row
 * order, and whatever the caller's vector held before is discarded.
 */
#include "engine/render/ShapeRows.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr int kSamples = 4;               // sample lines down each pixel row
constexpr float kCoverageSteps = 32.0f;   // a rim pixel's share is kept to this many steps

struct Span {
    float a, b;
};

// How much of the pixel column [x, x + 1) the span covers.
float overlap(float x, const Span& s) { return std::max(0.0f, std::min(x + 1.0f, s.b) - std::max(x, s.a)); }

}  // namespace

void shape_rows(std::span<const glm::vec2> outline, const PaintRect& clip, std::vector<PixelRun>& runs) {
    runs.clear();
    const std::size_t n = outline.size();
    if (n < 3) return;
    float top = outline[0].y, bottom = outline[0].y;
    for (const glm::vec2& p : outline) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int y0 = static_cast<int>(std::floor(std::max(top, clip.min.y)));
    const int y1 = static_cast<int>(std::ceil(std::min(bottom, clip.max.y)));
    // Scratch buffers keep their capacity between calls, one set per thread, so filling many
    // shapes seldom allocates.
    thread_local std::vector<float> crossings;
    thread_local std::array<std::vector<Span>, kSamples> spans;
    for (int y = y0; y < y1; ++y) {
        float left = 1e30f, right = -1e30f;
        bool single = true;  // each sample line crosses the inside once (a convex row)
        for (int k = 0; k < kSamples; ++k) {
            // Samples sit at the middle of each quarter row: for y = 10 they are 10.125, 10.375,
            // 10.625 and 10.875.
            const float ys = static_cast<float>(y) + (static_cast<float>(k) + 0.5f) / kSamples;
            crossings.clear();
            for (std::size_t i = 0; i < n; ++i) {
                const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
                // The half-open test counts a corner shared by two edges once when the outline
                // passes through it, which keeps the crossings paired. It also skips level edges,
                // so the division below never meets a zero height.
                if ((a.y <= ys && b.y > ys) || (b.y <= ys && a.y > ys))
                    crossings.push_back(a.x + (b.x - a.x) * (ys - a.y) / (b.y - a.y));
            }
            std::sort(crossings.begin(), crossings.end());
            spans[k].clear();
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const Span s{std::max(crossings[i], clip.min.x), std::min(crossings[i + 1], clip.max.x)};
                if (s.b <= s.a) continue;
                spans[k].push_back(s);
                left = std::min(left, s.a);
                right = std::max(right, s.b);
            }
            single = single && spans[k].size() == 1;
        }
        if (right <= left) continue;
        // Pixels every sample covers whole go as one run; only the rim is worked out pixel by pixel.
        int solid0 = 0, solid1 = 0;
        if (single) {
            float inner_left = -1e30f, inner_right = 1e30f;
            for (const auto& line : spans) {
                inner_left = std::max(inner_left, line[0].a);
                inner_right = std::min(inner_right, line[0].b);
            }
            // Rounds inwards so that only whole pixels count as solid: an inner span of 2.3 to 7.8
            // gives pixels 3 to 6, leaving 2 and 7 to the rim.
            solid0 = static_cast<int>(std::ceil(inner_left));
            solid1 = static_cast<int>(std::floor(inner_right));
            if (solid1 <= solid0) solid0 = solid1 = 0;
        }
        const int px0 = static_cast<int>(std::floor(left)), px1 = static_cast<int>(std::ceil(right));
        auto share_of = [&](int x) {
            float sum = 0.0f;
            for (const auto& line : spans)
                for (const Span& s : line) sum += overlap(static_cast<float>(x), s);
            // Rounding to 1/32 steps lets neighbours with nearly the same share join into one run;
            // a share under 1/64 becomes zero and is dropped.
            return std::round(sum / kSamples * kCoverageSteps) / kCoverageSteps;
        };
        auto rim = [&](int from, int to) {
            for (int x = from; x < to; ++x) {
                const float c = share_of(x);
                if (c <= 0.0f) continue;
                if (!runs.empty() && runs.back().y == y && runs.back().x1 == x && runs.back().coverage == c)
                    runs.back().x1 = x + 1;
                else
                    runs.push_back({y, x, x + 1, c});
            }
        };
        if (solid1 > solid0) {
            rim(px0, solid0);
            runs.push_back({y, solid0, solid1, 1.0f});
            rim(solid1, px1);
        } else {
            rim(px0, px1);
        }
    }
}

}  // namespace engine
