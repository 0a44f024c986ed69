/*
 * Blends pictures, lines of text, spans and triangles into a 32-bit screen in memory, without SDL
 * calls. Every path clips to the screen first, then lays premultiplied pixels with the same sum:
 * the new pixel plus the old one times 255 minus its alpha. Colours passed as 0xRRGGBBAA are
 * turned into that form here, while a picture for blit_over must have it already, for instance
 * through premultiply. The only state kept between calls is a pair of per-thread scratch tables in
 * blit_over.
 */
#include "engine/sdl/SoftwareBlit.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstddef>
#include <vector>

namespace engine::sdl {

namespace {

constexpr std::uint32_t kRedBlue = 0x00FF00FFu;

// Each channel of `p` times k / 255, rounded.
inline std::uint32_t scale(std::uint32_t p, std::uint32_t k) {
    // Two channels are multiplied at once, each in a 16-bit lane. With k at most 255 a lane
    // reaches 65025, plus 254 and 128 for rounding, so nothing carries into its neighbour. Channel
    // 200 with k 128: 25600 + 100 + 128 = 25828, and the high byte is 100.
    std::uint32_t rb = (p & kRedBlue) * k;
    rb = ((rb + ((rb >> 8) & kRedBlue) + 0x00800080u) >> 8) & kRedBlue;
    std::uint32_t ag = ((p >> 8) & kRedBlue) * k;
    // Alpha and green were moved down 8 bits before the multiply, so their results, in each lane's
    // high byte, already sit where they belong and need only the mask.
    ag = (ag + ((ag >> 8) & kRedBlue) + 0x00800080u) & ~kRedBlue;
    return rb | ag;
}

// A premultiplied pixel laid over the screen's.
inline void over(std::uint32_t& screen, std::uint32_t pixel) {
    // The plain addition relies on premultiplied input: no colour channel exceeds alpha, and the
    // scaled screen adds at most 255 - alpha, so a sum stays within 255.
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255u) screen = pixel;
    else if (pixel != 0u) screen = pixel + scale(screen, 255u - alpha);
}

// A premultiplied pixel, its channels in the low four 16-bit lanes, laid over the screen's.
inline void over(std::uint32_t& screen, __m128i pixel) {
    const int alpha = _mm_extract_epi16(pixel, 3);
    if (alpha == 0) return;
    if (alpha < 255) {
        const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(screen)), _mm_setzero_si128());
        // The product can pass 32767, but only its low 16 bits are kept and the shifts are
        // logical, so the lanes act as unsigned.
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(under, _mm_set1_epi16(static_cast<short>(255 - alpha))), _mm_set1_epi16(128));
        t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);  // divided by 255, rounded
        pixel = _mm_add_epi16(pixel, t);
    }
    screen = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(pixel, pixel)));
}

// Widens two neighbouring pixels to 16-bit lanes, the first in the low four. It reads 8 bytes, so
// `at` must not be the last pixel of the picture.
inline __m128i two_pixels(const std::uint32_t* at) {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)), _mm_setzero_si128());
}

// Where a screen pixel's centre falls in the picture, as SDL's linear stretch finds it:
// the first of the two pixels to mix (never the last, so both are in the picture), and the
// weights of the two, in 256ths, as 16-bit lanes: the first's four, then the second's.
struct Tap {
    int first;
    int share;
    __m128i weights;
};

// `from` and `to` count from the picture's own edge on the screen, not from the screen's. The
// picture needs at least 2 pixels this way, or `first` would be negative. For 4 pixels stretched
// to 8, i = 3 falls at 1.25: first 1, share 64, weights 192 and 64. i = 7 is clamped to 3: first
// 2, share 256, so the last pixel counts alone.
void taps(int from, int to, int picture_size, int screen_size, std::vector<Tap>& out) {
    out.clear();
    const double step = static_cast<double>(picture_size) / screen_size;
    for (int i = from; i < to; ++i) {
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(picture_size - 1));
        const int first = std::min(static_cast<int>(at), picture_size - 2);
        const int share = static_cast<int>((at - first) * 256.0 + 0.5);
        const auto a = static_cast<short>(256 - share), b = static_cast<short>(share);
        out.push_back({first, share, _mm_set_epi16(b, b, b, b, a, a, a, a)});
    }
}

}  // namespace

void blit_over(const PixelImage& image, int x, int y, int w, int h, const PixelBox& clip, const PixelScreen& screen) {
    if (image.width <= 0 || image.height <= 0 || w <= 0 || h <= 0) return;
    const int x0 = std::max({x, clip.x0, 0}), x1 = std::min({x + w, clip.x1, screen.width});
    const int y0 = std::max({y, clip.y0, 0}), y1 = std::min({y + h, clip.y1, screen.height});
    if (x0 >= x1 || y0 >= y1) return;
    // At its own size the picture needs no filtering, so pixels are laid one for one.
    if (w == image.width && h == image.height) {
        for (int row = y0; row < y1; ++row) {
            const std::uint32_t* from = image.pixels + static_cast<std::ptrdiff_t>(row - y) * image.width + (x0 - x);
            std::uint32_t* to = screen.pixels + static_cast<std::ptrdiff_t>(row) * screen.pitch;
            for (int col = x0; col < x1; ++col) over(to[col], *from++);
        }
        return;
    }
    if (image.width < 2 || image.height < 2) {  // a line of pixels: the nearest one, with nothing to mix
        for (int row = y0; row < y1; ++row) {
            const int from_row = std::min((row - y) * image.height / h, image.height - 1);
            std::uint32_t* to = screen.pixels + static_cast<std::ptrdiff_t>(row) * screen.pitch;
            for (int col = x0; col < x1; ++col)
                over(to[col], image.pixels[static_cast<std::ptrdiff_t>(from_row) * image.width + std::min((col - x) * image.width / w, image.width - 1)]);
        }
        return;
    }
    // Kept per thread so their storage is reused from call to call; taps clears them before
    // filling.
    thread_local std::vector<Tap> columns, rows;
    taps(x0 - x, x1 - x, image.width, w, columns);
    taps(y0 - y, y1 - y, image.height, h, rows);
    for (int row = y0; row < y1; ++row) {
        const Tap& r = rows[static_cast<std::size_t>(row - y0)];
        const std::uint32_t* top = image.pixels + static_cast<std::ptrdiff_t>(r.first) * image.width;
        const std::uint32_t* bottom = top + image.width;
        const __m128i upper = _mm_set1_epi16(static_cast<short>(256 - r.share)), lower = _mm_set1_epi16(static_cast<short>(r.share));
        std::uint32_t* to = screen.pixels + static_cast<std::ptrdiff_t>(row) * screen.pitch + x0;
        for (const Tap& c : columns) {
            // Four transparent pixels mix to nothing, so one test on both pairs saves the
            // arithmetic.
            std::uint64_t above, below;
            std::memcpy(&above, top + c.first, sizeof above);
            std::memcpy(&below, bottom + c.first, sizeof below);
            if ((above | below) != 0u) {
                // Down first, both pixels of the pair at once, then across.
                const __m128i down = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(two_pixels(top + c.first), upper),
                                                                  _mm_mullo_epi16(two_pixels(bottom + c.first), lower)), 8);
                // Weights sum to 256, so a lane peaks at 255 * 256 = 65280 and fits. All channels
                // share the same weights and round down, so opaque stays 255 and no colour rises
                // above its alpha, as the blend needs.
                const __m128i across = _mm_mullo_epi16(down, c.weights);
                over(*to, _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8));
            }
            ++to;
        }
    }
}

// `coverage` is packed with no padding between rows, the layout SdlTextCache::rendered fills.
void blit_coverage(const std::uint8_t* coverage, int width, int height, int x, int y, std::uint32_t rgba, const PixelBox& clip,
                   const PixelScreen& screen) {
    const int x0 = std::max({x, clip.x0, 0}), x1 = std::min({x + width, clip.x1, screen.width});
    const int y0 = std::max({y, clip.y0, 0}), y1 = std::min({y + height, clip.y1, screen.height});
    if (x0 >= x1 || y0 >= y1) return;
    // The colour at every share, premultiplied: a line holds only these 256 pixels.
    std::uint32_t inked[256];
    const std::uint32_t color = rgba >> 8 | 0xFF000000u, alpha = rgba & 0xFFu;
    for (std::uint32_t share = 0; share < 256u; ++share) {
        // Share 128 of a colour with alpha 128 gives (16384 + 127) / 255 = 64. Share 0 gives a
        // zero pixel, which leaves the screen as it was.
        const std::uint32_t a = (share * alpha + 127u) / 255u;
        inked[share] = (scale(color, a) & 0x00FFFFFFu) | a << 24;
    }
    for (int row = y0; row < y1; ++row) {
        const std::uint8_t* from = coverage + static_cast<std::ptrdiff_t>(row - y) * width + (x0 - x);
        std::uint32_t* to = screen.pixels + static_cast<std::ptrdiff_t>(row) * screen.pitch;
        int col = x0;
        // Most of a line is the room between and round its glyphs: eight pixels at a time.
        for (; col + 8 <= x1; col += 8, from += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, from, sizeof eight);
            if (eight == 0u) continue;
            for (int i = 0; i < 8; ++i) over(to[col + i], inked[from[i]]);
        }
        for (; col < x1; ++col) over(to[col], inked[*from++]);
    }
}

// Clips to the screen only; a caller with a clip box, such as fill_triangle, must narrow the span
// first.
void fill_over(int y, int x0, int x1, std::uint32_t rgba, const PixelScreen& screen) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, screen.width);
    if (y < 0 || y >= screen.height || x0 >= x1) return;
    std::uint32_t* to = screen.pixels + static_cast<std::ptrdiff_t>(y) * screen.pitch;
    const std::uint32_t alpha = rgba & 0xFFu;
    const std::uint32_t pixel = (scale(rgba >> 8, alpha) & 0x00FFFFFFu) | alpha << 24;
    if (alpha == 255u) {  // four pixels a store: the field fills the whole screen this way
        std::uint32_t* at = to + x0;
        const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
        for (; at + 4 <= to + x1; at += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(at), four);
        for (; at < to + x1; ++at) *at = pixel;
        return;
    }
    for (int x = x0; x < x1; ++x) to[x] = pixel + scale(to[x], 255u - alpha);
}

void fill_triangle(const Corner& a, const Corner& b, const Corner& c, const PixelBox& clip, const PixelScreen& screen) {
    // Twice the signed area. Either winding works, since the sign cancels in the channel steps;
    // zero is turned away because those steps divide by it.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (area == 0.0f) return;
    const float top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
    // Takes rows whose centre is at or below the top and strictly above the bottom: an edge at 2.5
    // starts a lower triangle at row 2 and ends an upper one before it.
    const int y0 = std::max({static_cast<int>(std::ceil(top - 0.5f)), clip.y0, 0});
    const int y1 = std::min({static_cast<int>(std::ceil(bottom - 0.5f)), clip.y1, screen.height});
    const bool flat = a.rgba == b.rgba && b.rgba == c.rgba;
    // Each channel as a plane over the screen: its value at a's place, and its steps across and down.
    float at_a[4], across[4], down[4];
    for (int i = 0; i < 4; ++i) {
        const int shift = 24 - 8 * i;
        const float va = static_cast<float>(a.rgba >> shift & 0xFFu), vb = static_cast<float>(b.rgba >> shift & 0xFFu),
                    vc = static_cast<float>(c.rgba >> shift & 0xFFu);
        at_a[i] = va;
        // With corners (0,0), (10,0) and (0,10), area is 100; a channel going from 0 at a to 200
        // at b steps 200 * 10 / 100 = 20 a pixel.
        across[i] = ((vb - va) * (c.y - a.y) - (vc - va) * (b.y - a.y)) / area;
        down[i] = ((vc - va) * (b.x - a.x) - (vb - va) * (c.x - a.x)) / area;
    }
    const Corner* corners[3] = {&a, &b, &c};
    for (int row = y0; row < y1; ++row) {
        const float yc = static_cast<float>(row) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (int e = 0; e < 3; ++e) {
            // Each edge worked out from its upper end, so two triangles sharing it find the same x.
            const Corner* p = corners[e];
            const Corner* q = corners[(e + 1) % 3];
            if (q->y < p->y || (q->y == p->y && q->x < p->x)) std::swap(p, q);
            // The half-open test skips level edges, so the division below is never by zero, and
            // counts a corner shared by two edges on one side only.
            if (p->y <= yc && q->y > yc) {
                const float x = p->x + (q->x - p->x) * (yc - p->y) / (q->y - p->y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const int x0 = std::max({static_cast<int>(std::ceil(left - 0.5f)), clip.x0, 0});
        const int x1 = std::min({static_cast<int>(std::ceil(right - 0.5f)), clip.x1, screen.width});
        if (x0 >= x1) continue;
        if (flat) {
            fill_over(row, x0, x1, a.rgba, screen);
            continue;
        }
        std::uint32_t* to = screen.pixels + static_cast<std::ptrdiff_t>(row) * screen.pitch;
        for (int x = x0; x < x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - a.x, dy = yc - a.y;
            std::uint32_t rgba = 0;
            for (int i = 0; i < 4; ++i) {
                // Float rounding can step just past a corner's value; unclamped, it would spill
                // into the next channel's bits.
                const float v = std::clamp(at_a[i] + across[i] * dx + down[i] * dy, 0.0f, 255.0f);
                rgba |= static_cast<std::uint32_t>(v + 0.5f) << (24 - 8 * i);
            }
            // Channels are mixed unpremultiplied, so each pixel is premultiplied by its own mixed
            // alpha.
            const std::uint32_t alpha = rgba & 0xFFu;
            over(to[x], (scale(rgba >> 8, alpha) & 0x00FFFFFFu) | alpha << 24);
        }
    }
}

void premultiply(std::uint32_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t alpha = pixels[i] >> 24;
        if (alpha == 255u) continue;
        // scale also shrinks the alpha byte, so the original is put back: 0x80FF0000 becomes
        // 0x80800000. Alpha 0 clears the whole pixel, which lets blit_over skip it. A second run
        // would darken the picture again.
        pixels[i] = (scale(pixels[i], alpha) & 0x00FFFFFFu) | alpha << 24;
    }
}

}  // namespace engine::sdl
