#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

// What a frame drew over the places it was asked to keep clear (Painter::keep_clear).
struct CoverageReport {
    struct Cover {
        std::size_t mark = 0;  // which of `marks`
        PaintRect by;          // the bounds of what was drawn over it
        std::string what;      // "shape" or the text
    };
    std::vector<PaintRect> marks;  // canvas pixels, in the order they were drawn
    std::vector<Cover> covers;     // the first few of them
    std::size_t cover_count = 0;   // all of them
};

// A painter in front of another that passes everything on and notes what is drawn over
// a kept-clear mark afterwards: any visible shape or text whose outline meets the mark,
// within the clip it was drawn in. Pictures are drawn piece by piece, so each piece counts.
class CoverageProbe final : public Painter {
public:
    explicit CoverageProbe(Painter& inner) : inner_(inner) {}

    void triangles(std::span<const PaintVertex> vertices) override;
    void fill(std::span<const glm::vec2> outline, const glm::vec4& top, const glm::vec4& bottom) override;
    void text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style, TextAlign align) override;
    glm::vec2 measure_text(std::string_view utf8, const TextStyle& style) override { return inner_.measure_text(utf8, style); }
    void push_clip(const PaintRect& rect) override;
    void pop_clip() override;
    void keep_clear(const PaintRect& rect) override { report_.marks.push_back(rect); }
    void picture(std::uint64_t key, glm::vec2 at, const PaintRect& bounds, const PictureDraw& draw) override;

    const CoverageReport& report() const { return report_; }

private:
    void check(std::span<const glm::vec2> outline, const std::string& what);

    Painter& inner_;
    std::vector<PaintRect> clips_;
    CoverageReport report_;
};

}  // namespace engine
