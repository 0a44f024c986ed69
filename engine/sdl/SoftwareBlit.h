#pragma once
#include <cstddef>
#include <cstdint>

namespace engine::sdl {

// A 32-bit screen in memory (0xAARRGGBB, or 0x00RRGGBB whose top byte nobody reads).
struct PixelScreen {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels from one row to the next
    int width = 0, height = 0;
};

// A picture whose colours are premultiplied by their alpha, row by row, 0xAARRGGBB.
struct PixelImage {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
};

// Pixels x0 .. x1 - 1 of rows y0 .. y1 - 1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Lays `image` over the screen, stretched to the w x h pixels at (x, y) and filtered
// bilinearly, only inside `clip`. SDL's software renderer stretches a translucent copy
// into a new surface and then blends that, two passes and an allocation each time; this
// is one pass, and it passes over the picture's empty parts.
void blit_over(const PixelImage& image, int x, int y, int w, int h, const PixelBox& clip, const PixelScreen& screen);

// Lays a line of text given as each pixel's share of its glyphs (`width` a row) over the
// screen in `rgba` (0xRRGGBBAA) with its top left at (x, y), only inside `clip`.
void blit_coverage(const std::uint8_t* coverage, int width, int height, int x, int y, std::uint32_t rgba, const PixelBox& clip,
                   const PixelScreen& screen);

// Lays `rgba` (0xRRGGBBAA) over pixels x0 .. x1 - 1 of row y.
void fill_over(int y, int x0, int x1, std::uint32_t rgba, const PixelScreen& screen);

// A corner of a triangle: where it lies on the screen, and its colour (0xRRGGBBAA).
struct Corner {
    float x = 0.0f, y = 0.0f;
    std::uint32_t rgba = 0;
};

// Lays a triangle over the screen, its corners' colours mixed across it, only inside `clip`:
// the pixels whose centres lie inside it, those on an edge going to one side only, so a fan
// of triangles covers each pixel once.
void fill_triangle(const Corner& a, const Corner& b, const Corner& c, const PixelBox& clip, const PixelScreen& screen);

// Premultiplies 0xAARRGGBB pixels by their alpha, in place.
void premultiply(std::uint32_t* pixels, std::size_t count);

}  // namespace engine::sdl
