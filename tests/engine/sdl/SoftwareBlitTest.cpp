#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/sdl/SoftwareBlit.h"

namespace {

using engine::sdl::PixelBox;
using engine::sdl::PixelImage;
using engine::sdl::PixelScreen;

constexpr std::uint32_t kGrey = 0xFF808080u;

struct Screen {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Screen(int w, int h, std::uint32_t fill) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
    PixelScreen view() { return {pixels.data(), width, width, height}; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    PixelBox all() const { return {0, 0, width, height}; }
};

double channel(std::uint32_t p, int shift) { return static_cast<double>(p >> shift & 0xFFu); }

// `pixel` (premultiplied) over `under`, worked out in floating point.
std::uint32_t over(std::uint32_t pixel, std::uint32_t under) {
    const double keep = 1.0 - channel(pixel, 24) / 255.0;
    std::uint32_t out = 0;
    for (int shift : {0, 8, 16, 24})
        out |= static_cast<std::uint32_t>(std::lround(channel(pixel, shift) + channel(under, shift) * keep)) << shift;
    return out;
}

int largest_difference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16, 24}) most = std::max(most, std::abs(static_cast<int>(channel(a, shift) - channel(b, shift))));
    return most;
}

}  // namespace

TEST(SoftwareBlit, APictureAtItsOwnSizeIsLaidOverThePixelsUnderIt) {
    // Opaque, translucent, faint and empty pixels, premultiplied.
    const std::vector<std::uint32_t> pixels = {0xFFC03020u, 0x80602010u, 0x10080402u, 0x00000000u,
                                               0xFB000000u, 0x40400000u, 0xC0000080u, 0xFFFFFFFFu};
    Screen screen(6, 4, kGrey);
    engine::sdl::blit_over(PixelImage{pixels.data(), 4, 2}, 1, 1, 4, 2, screen.all(), screen.view());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_LE(largest_difference(screen.at(x + 1, y + 1), over(pixels[static_cast<std::size_t>(y * 4 + x)], kGrey)), 1)
                << "pixel " << x << "," << y;
    EXPECT_EQ(screen.at(0, 0), kGrey);
    EXPECT_EQ(screen.at(5, 3), kGrey);
}

// Stretched, each screen pixel mixes the four picture pixels around where its centre
// falls, as SDL's linear stretch does; the mix is of premultiplied colours, so a coloured
// pixel beside an empty one fades out instead of darkening.
TEST(SoftwareBlit, AStretchedPictureMixesTheFourPixelsAroundEachScreenPixel) {
    const std::vector<std::uint32_t> pixels = {0xFFFF0000u, 0xFF00FF00u, 0x00000000u,  //
                                               0xFF0000FFu, 0x80808080u, 0xFFFFFFFFu};
    struct Case {
        const char* name;
        int w, h;
    };
    for (const Case c : {Case{"twice as large", 6, 4}, Case{"a third larger", 4, 3}, Case{"stretched one way", 9, 2},
                         Case{"shrunk", 2, 2}}) {
        Screen screen(12, 6, kGrey);
        engine::sdl::blit_over(PixelImage{pixels.data(), 3, 2}, 2, 1, c.w, c.h, screen.all(), screen.view());
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const double sx = std::clamp((x + 0.5) * 3.0 / c.w - 0.5, 0.0, 2.0), sy = std::clamp((y + 0.5) * 2.0 / c.h - 0.5, 0.0, 1.0);
                const int x0 = std::min(static_cast<int>(sx), 1), y0 = 0;
                const double fx = sx - x0, fy = sy - y0;
                std::uint32_t mixed = 0;
                for (int shift : {0, 8, 16, 24}) {
                    auto p = [&](int px, int py) { return channel(pixels[static_cast<std::size_t>(py * 3 + px)], shift); };
                    const double v = (p(x0, 0) * (1 - fx) + p(x0 + 1, 0) * fx) * (1 - fy) + (p(x0, 1) * (1 - fx) + p(x0 + 1, 1) * fx) * fy;
                    mixed |= static_cast<std::uint32_t>(std::lround(v)) << shift;
                }
                EXPECT_LE(largest_difference(screen.at(x + 2, y + 1), over(mixed, kGrey)), 3) << c.name << " at " << x << "," << y;
            }
        EXPECT_EQ(screen.at(1, 1), kGrey) << c.name;
        EXPECT_EQ(screen.at(2 + c.w, 1), kGrey) << c.name;
    }
}

TEST(SoftwareBlit, NothingIsWrittenOutsideTheClipOrTheScreen) {
    const std::vector<std::uint32_t> opaque(16 * 16, 0xFF102030u);
    const PixelImage image{opaque.data(), 16, 16};
    const PixelBox clip{3, 2, 7, 5};
    for (const int size : {16, 23}) {  // as it is, and stretched
        Screen screen(10, 8, kGrey);
        // Reaching past the screen's top left as well as past the clip.
        engine::sdl::blit_over(image, -4, -3, size, size, clip, screen.view());
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool inside = x >= 3 && x < 7 && y >= 2 && y < 5;
                EXPECT_EQ(screen.at(x, y), inside ? 0xFF102030u : kGrey) << size << " at " << x << "," << y;
            }
    }
}

TEST(SoftwareBlit, TextIsLaidInItsColourByEachPixelsShareOfTheGlyphs) {
    // Glyph edges, an empty stretch longer than eight pixels, a lone inked pixel among empty ones, and a short end.
    const std::vector<std::uint8_t> coverage = {255, 128, 0, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 0, 0, 30};
    const int width = static_cast<int>(coverage.size());
    for (const std::uint32_t rgba : {0xFFD000FFu, 0x20406080u, 0xFFFFFF00u}) {
        Screen screen(width, 1, kGrey);
        engine::sdl::blit_coverage(coverage.data(), width, 1, 0, 0, rgba, screen.all(), screen.view());
        for (int x = 0; x < width; ++x) {
            const double a = coverage[static_cast<std::size_t>(x)] / 255.0 * (rgba & 0xFFu) / 255.0;
            std::uint32_t ink = static_cast<std::uint32_t>(std::lround(a * 255.0)) << 24;
            for (int shift : {0, 8, 16}) ink |= static_cast<std::uint32_t>(std::lround(channel(rgba >> 8, shift) * a)) << shift;
            EXPECT_LE(largest_difference(screen.at(x, 0), over(ink, kGrey)), 1) << std::hex << rgba << " at " << x;
        }
    }
}

TEST(SoftwareBlit, ARowIsFilledWithAColourOverWhatIsThere) {
    Screen screen(8, 2, kGrey);
    engine::sdl::fill_over(0, -2, 3, 0x2080C0FFu, screen.view());  // opaque, running off the left edge
    engine::sdl::fill_over(1, 5, 12, 0xFF000040u, screen.view());  // translucent, off the right
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(screen.at(x, 0), x < 3 ? 0xFF2080C0u : kGrey) << x;
        const std::uint32_t red = over(0x40400000u, kGrey);
        EXPECT_LE(largest_difference(screen.at(x, 1), x >= 5 ? red : kGrey), 1) << x;
    }
}

// A translucent fan (a disc as the painter batches it) lays its colour once on every pixel
// it covers: no seam where two triangles meet is blended twice, none is left out.
TEST(SoftwareBlit, AFanOfTrianglesCoversEachPixelOnce) {
    Screen screen(40, 40, kGrey);
    const engine::sdl::Corner hub{20.3f, 19.7f, 0xC0402080u};
    constexpr int kSpokes = 13;
    for (int i = 0; i < kSpokes; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSpokes, b = 6.2831853f * static_cast<float>(i + 1) / kSpokes;
        engine::sdl::fill_triangle(hub, {hub.x + 15.0f * std::cos(a), hub.y + 15.0f * std::sin(a), hub.rgba},
                                   {hub.x + 15.0f * std::cos(b), hub.y + 15.0f * std::sin(b), hub.rgba}, screen.all(), screen.view());
    }
    const std::uint32_t once = over(0x80602010u, kGrey);  // 0xC0402080 premultiplied by its alpha, 0x80
    int inside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (std::hypot(x + 0.5f - hub.x, y + 0.5f - hub.y) < 14.0f) {  // well inside the rim
                EXPECT_LE(largest_difference(screen.at(x, y), once), 1) << x << "," << y;
                ++inside;
            }
    EXPECT_GT(inside, 550);
    EXPECT_EQ(screen.at(2, 2), kGrey);
}

// The corners' colours are mixed across a triangle by how near each pixel's centre lies to
// each corner; nothing is drawn beyond its long edge.
TEST(SoftwareBlit, ATrianglesCornerColoursAreMixedAcrossIt) {
    Screen screen(64, 64, kGrey);
    // Red at the top left, blue at the top right, green at the bottom left.
    engine::sdl::fill_triangle({0.0f, 0.0f, 0xFF0000FFu}, {64.0f, 0.0f, 0x0000FFFFu}, {0.0f, 64.0f, 0x00FF00FFu}, screen.all(),
                               screen.view());
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double blue = (x + 0.5) / 64.0, green = (y + 0.5) / 64.0, red = 1.0 - blue - green;
            if (red <= 1e-9) {  // beyond the long edge, or on it (an edge pixel goes to one side only)
                EXPECT_EQ(screen.at(x, y), kGrey) << x << "," << y;
                continue;
            }
            const auto level = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255.0)); };
            const std::uint32_t mixed = 0xFF000000u | level(red) << 16 | level(green) << 8 | level(blue);
            EXPECT_LE(largest_difference(screen.at(x, y), mixed), 1) << x << "," << y;
        }
}
