/*
 * A CoverageProbe is wrapped round a painter that draws nowhere, and its report tells which draws
 * landed on a marked rectangle. Calls go through the probe to the painter behind it, so a Pen can
 * draw on the probe as on any painter. Order matters: keep_clear sets the mark, and only draws
 * made after it can count, as far as the clip lets them show.
 */
#include <gtest/gtest.h>

#include "engine/render/CoverageProbe.h"
#include "engine/render/Pen.h"

namespace {

// Takes whatever is drawn and draws nowhere; text is 10 pixels a letter, 20 tall.
class BlankPainter final : public engine::Painter {
public:
    // Counts calls, not vertices, so the check for 5 below relies on each Pen shape, the invisible
    // one included, arriving as a single call.
    int drawn = 0;
    void triangles(std::span<const engine::PaintVertex>) override { ++drawn; }
    void text(std::string_view, glm::vec2, const engine::TextStyle&, engine::TextAlign) override { ++drawn; }
    glm::vec2 measure_text(std::string_view utf8, const engine::TextStyle&) override {
        return {10.0f * static_cast<float>(utf8.size()), 20.0f};
    }
    void push_clip(const engine::PaintRect&) override {}
    void pop_clip() override {}
};

const engine::PaintRect kBadge{{100.0f, 100.0f}, {140.0f, 140.0f}};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

TEST(CoverageProbe, ReportsWhatIsDrawnOverAMarkAfterItOnly) {
    BlankPainter inner;
    engine::CoverageProbe probe(inner);
    const engine::Pen pen(probe);
    pen.rect({90.0f, 90.0f}, {150.0f, 150.0f}, kRed);  // before the mark: under it
    probe.keep_clear(kBadge);
    pen.rect({0.0f, 0.0f}, {50.0f, 50.0f}, kRed);                // far away
    pen.rect({140.0f, 100.0f}, {180.0f, 140.0f}, kRed);          // touching its right edge only
    pen.circle({200.0f, 200.0f}, 20.0f, kRed);                   // near, not on it
    pen.rect({0.0f, 0.0f}, {500.0f, 500.0f}, glm::vec4(0.0f));   // invisible
    EXPECT_EQ(probe.report().cover_count, 0u);
    EXPECT_EQ(inner.drawn, 5) << "everything still reaches the painter behind";

    // Both ends lie outside the mark, but the line follows x + y = 220 and so passes through (110,
    // 110) inside it.
    pen.line({60.0f, 160.0f}, {160.0f, 60.0f}, 4.0f, kRed);  // a thin stroke across it
    // Three letters measure 30 pixels, so the text runs from x = 95 to 125 and crosses the mark's
    // left edge at 100.
    probe.text("10$", {95.0f, 110.0f}, engine::TextStyle{}, engine::TextAlign::Left);
    ASSERT_EQ(probe.report().cover_count, 2u);
    EXPECT_EQ(probe.report().covers[0].what, "shape");
    EXPECT_EQ(probe.report().covers[1].what, "10$");
    EXPECT_EQ(probe.report().covers[1].mark, 0u);
}

TEST(CoverageProbe, AShapeClippedAwayFromTheMarkDoesNotCoverIt) {
    BlankPainter inner;
    engine::CoverageProbe probe(inner);
    probe.keep_clear(kBadge);
    // The clip ends at x = 100, just where the mark begins, so the big rectangle drawn next only
    // touches it. The same rectangle counts once the clip is popped.
    probe.push_clip({{0.0f, 0.0f}, {100.0f, 1000.0f}});
    engine::Pen(probe).rect({0.0f, 0.0f}, {500.0f, 500.0f}, kRed);
    probe.pop_clip();
    EXPECT_EQ(probe.report().cover_count, 0u);
    engine::Pen(probe).rect({0.0f, 0.0f}, {500.0f, 500.0f}, kRed);
    EXPECT_EQ(probe.report().cover_count, 1u);
}

TEST(CoverageProbe, PicturesAreCheckedPieceByPiece) {
    BlankPainter inner;
    engine::CoverageProbe probe(inner);
    probe.keep_clear(kBadge);
    // The picture's bounds reach over the mark; its only drawing does not.
    probe.picture(1, {0.0f, 0.0f}, {{0.0f, 0.0f}, {300.0f, 300.0f}},
                  [](engine::Painter& p, glm::vec2 at) { engine::Pen(p).translated(at).circle({20.0f, 20.0f}, 10.0f, kRed); });
    EXPECT_EQ(probe.report().cover_count, 0u);
    // Shifted by 100 the circle spans 110 to 130, inside the mark; in the first picture it spanned
    // 10 to 30.
    probe.picture(2, {100.0f, 100.0f}, {{0.0f, 0.0f}, {300.0f, 300.0f}},
                  [](engine::Painter& p, glm::vec2 at) { engine::Pen(p).translated(at).circle({20.0f, 20.0f}, 10.0f, kRed); });
    EXPECT_EQ(probe.report().cover_count, 1u);
}
