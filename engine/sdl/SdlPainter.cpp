/*
 * Draws shapes, text and cached pictures through an SDL renderer, mapping canvas coordinates to
 * output pixels with a Letterbox. Small or multicoloured triangles gather in a batch, while large
 * flat ones, gradient shapes, text and pictures go straight to the renderer. Those flush the batch
 * first, so that later drawing lands on top of earlier. begin must come before any drawing, since
 * it sets the view and the bottom of the clip stack, and flush must end the frame. A picture is
 * painted once into a texture by briefly pointing this same painter at it, and is copied from
 * there afterwards.
 */
#include "engine/sdl/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine::sdl {

namespace {

// A flat triangle whose bounding box covers more output pixels than this goes as rows.
constexpr float kRowFillArea = 1500.0f;
// Pictures kept in textures: at most this many bytes.
constexpr std::size_t kPictureBudget = 96u << 20;
// In output pixels per side; a larger drawing is painted directly each time instead of being kept.
constexpr int kMaxPictureSide = 1024;

// Clamps before scaling, so a colour outside 0..1 cannot wrap around in eight bits; 0.5 becomes
// 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

glm::vec4 mix_color_rows(const glm::vec4& top, const glm::vec4& bottom, float t) {
    return top + (bottom - top) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SdlTextCache& text)
    : renderer_(renderer), text_(text), pictures_(kPictureBudget) {
    batch_.reserve(1 << 14);
}

SdlPainter::~SdlPainter() = default;

// Vertices still batched from before are discarded, not drawn. The canvas area becomes the lowest
// clip, so clips_.back() is valid from here on and nothing is painted over the bars.
void SdlPainter::begin(const Letterbox& view) {
    batch_.clear();
    view_ = view;
    clips_.assign(1, view.canvas_area());
    apply_clip();
}

// Sends the batch with a single blend mode, which is why a batch never mixes opaque and
// translucent triangles. Call it before anything that draws directly or changes the clip or the
// target.
void SdlPainter::flush() {
    if (batch_.empty()) return;
    // Opaque runs are written straight in: SDL's software renderer blends each triangle
    // through a scratch surface of its own.
    SDL_SetRenderDrawBlendMode(renderer_, batch_opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
}

// Takes vertices in threes and ignores an incomplete last triangle. Each one is either filled as
// pixel rows or added to the batch.
void SdlPainter::triangles(std::span<const PaintVertex> vertices) {
    const float s = view_.scale();
    const glm::vec2 o = view_.offset();
    auto out = [&](std::size_t i) { return o + vertices[i].position * s; };
    auto flat = [&](std::size_t first) {
        return vertices[first].color == vertices[first + 1].color && vertices[first + 1].color == vertices[first + 2].color;
    };
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
        const glm::vec2 p[3] = {out(first), out(first + 1), out(first + 2)};
        if (flat(first)) {
            const glm::vec2 box = glm::max(glm::max(p[0], p[1]), p[2]) - glm::min(glm::min(p[0], p[1]), p[2]);
            // The box is measured in output pixels, so the choice depends on the window's scale:
            // 50 x 40 gives 2000 and goes as rows, 30 x 40 gives 1200 and is batched.
            if (box.x * box.y > kRowFillArea) {
                flush();
                // A quad as Pen draws it (a-b-c, a-c-d) in one colour is filled in one pass.
                const std::size_t next = first + 3;
                // The second triangle must start at the same corner a and go on with c; its last
                // vertex is then d, the quad's fourth corner. Filling both at once also saves a
                // second set of rectangles.
                if (next + 2 < vertices.size() && flat(next) && vertices[next].color == vertices[first].color &&
                    vertices[next].position == vertices[first].position &&
                    vertices[next + 1].position == vertices[first + 2].position) {
                    const glm::vec2 quad[4] = {p[0], p[1], p[2], out(next + 2)};
                    // Refused when the four corners are not convex; the two triangles are then
                    // filled one after the other.
                    if (fill_rows(quad, vertices[first].color)) {
                        // Moves on to the second triangle, and the loop's own step then skips past
                        // it.
                        first = next;
                        continue;
                    }
                }
                fill_rows(p, vertices[first].color);
                continue;
            }
        }
        const bool opaque = vertices[first].color.a >= 1.0f && vertices[first + 1].color.a >= 1.0f &&
                            vertices[first + 2].color.a >= 1.0f;
        // The blend mode belongs to the whole batch, so a change of opacity closes the current
        // one.
        if (opaque != batch_opaque_) {
            flush();
            batch_opaque_ = opaque;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            const glm::vec4& c = vertices[first + i].color;
            SDL_Vertex v;
            v.position = {p[i].x, p[i].y};
            v.color = {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
            v.tex_coord = {0.0f, 0.0f};
            batch_.push_back(v);
        }
    }
}

// Fills an outline with a vertical gradient. The outline is turned into pixel runs with a coverage
// each, and the runs are grouped by final colour so that every colour costs one draw call.
void SdlPainter::fill(std::span<const glm::vec2> outline, const glm::vec4& top, const glm::vec4& bottom) {
    if (outline.size() < 3 || (top.a <= 0.0f && bottom.a <= 0.0f)) return;
    // Keeps its memory between calls, so a shape does not allocate a new list each time.
    thread_local std::vector<glm::vec2> out;
    out.clear();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2& p : outline) {
        out.push_back(view_.to_output(p));
        lo = glm::min(lo, out.back());
        hi = glm::max(hi, out.back());
    }
    // Small opaque pieces (a creature's eye, a fang) cost less as triangles and show no seam.
    const glm::vec2 box = hi - lo;
    if (top.a >= 1.0f && bottom.a >= 1.0f && box.x * box.y <= kRowFillArea) return Painter::fill(outline, top, bottom);
    flush();
    shape_rows(out, clips_.back(), runs_);
    // Only the lists are emptied; the colours stay as keys so their memory is reused, and unused
    // ones are skipped below.
    for (auto& [key, rects] : runs_by_color_) rects.clear();
    const float height = std::max(hi.y - lo.y, 1e-4f);
    for (const PixelRun& run : runs_) {
        // The gradient is sampled at the row's centre. For a shape from y 20 to 30, row 20 gets
        // 0.05 and row 29 gets 0.95.
        const glm::vec4 c = mix_color_rows(top, bottom, (static_cast<float>(run.y) + 0.5f - lo.y) / height);
        // Packs red, green, blue and alpha from the high byte down. Coverage scales the alpha, so
        // a half-covered run of an opaque colour gets 128.
        const std::uint32_t key = static_cast<std::uint32_t>(channel(c.r)) << 24 | static_cast<std::uint32_t>(channel(c.g)) << 16 |
                                  static_cast<std::uint32_t>(channel(c.b)) << 8 | channel(c.a * run.coverage);
        if ((key & 0xFF) == 0) continue;
        runs_by_color_[key].push_back({static_cast<float>(run.x0), static_cast<float>(run.y),
                                       static_cast<float>(run.x1 - run.x0), 1.0f});
    }
    for (const auto& [key, rects] : runs_by_color_) {
        if (rects.empty()) continue;
        const Uint8 alpha = key & 0xFF;
        SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, key >> 24, key >> 16 & 0xFF, key >> 8 & 0xFF, alpha);
        SDL_RenderFillRectsF(renderer_, rects.data(), static_cast<int>(rects.size()));
    }
}

// Returns false, with nothing drawn, only when the outline is not convex. An outline that is
// clipped away or covers no pixel centre counts as done.
bool SdlPainter::fill_rows(std::span<const glm::vec2> polygon, const glm::vec4& color) {
    // Only convex outlines: each pixel row then crosses the inside once.
    const std::size_t n = polygon.size();
    float turn = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // The cross product's sign tells which way a corner turns, and two different signs mean a
        // dent. Straight corners give zero and are left out of the comparison.
        if (cross * turn < 0.0f) return false;
        if (cross != 0.0f) turn = cross;
    }
    float top = polygon[0].y, bottom = polygon[0].y;
    for (const glm::vec2& p : polygon) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const PaintRect& clip = clips_.back();
    // Pixel rows whose centres lie inside the outline, within the clip.
    const int y0 = std::max(static_cast<int>(std::ceil(top - 0.5f)), static_cast<int>(std::floor(clip.min.y)));
    // The same rounding at both ends means that shapes sharing an edge do not fill a row twice.
    // From 10.2 to 13.6 the rows are 10 to 13, with centres at 10.5 to 13.5.
    const int y1 = std::min(static_cast<int>(std::ceil(bottom - 0.5f)), static_cast<int>(std::ceil(clip.max.y)));
    rows_.clear();
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (std::size_t i = 0; i < n; ++i) {
            const glm::vec2 a = polygon[i], b = polygon[(i + 1) % n];
            // Counting one end of an edge but not the other makes a corner lying on the centre
            // line belong to one side only. A horizontal edge never matches, so the division below
            // is never by zero.
            if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc)) {
                const float x = a.x + (b.x - a.x) * (yc - a.y) / (b.y - a.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // Columns follow the same centre rule: 3.4 to 7.6 fills columns 3 to 7. A row without
        // crossings keeps its huge start values and fails the test below.
        left = std::max(std::ceil(left - 0.5f), std::floor(clip.min.x));
        right = std::min(std::ceil(right - 0.5f), std::ceil(clip.max.x));
        if (right > left) rows_.push_back({left, static_cast<float>(y), right - left, 1.0f});
    }
    if (rows_.empty()) return true;
    SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
    SDL_RenderFillRectsF(renderer_, rows_.data(), static_cast<int>(rows_.size()));
    return true;
}

void SdlPainter::text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style, TextAlign align) {
    if (style.color.a <= 0.0f) return;
    // Rasterised at output pixels, so text stays sharp at any window size.
    const SdlTextCache::Line* line = text_.line(utf8, style.size * view_.scale(), style.bold);
    if (!line) return;
    // The line is copied directly, so triangles drawn earlier have to reach the renderer first.
    flush();
    const glm::vec2 at = view_.to_output(anchor);
    float x = at.x;
    if (align == TextAlign::Center) x -= line->width * 0.5f;
    if (align == TextAlign::Right) x -= static_cast<float>(line->width);
    const SDL_FRect dest{std::round(x), std::round(at.y), static_cast<float>(line->width),
                         static_cast<float>(line->height)};
    // The cache is asked by text, size and weight but not by colour, so the colour is set again at
    // every draw.
    SDL_SetTextureColorMod(line->texture, channel(style.color.r), channel(style.color.g), channel(style.color.b));
    SDL_SetTextureAlphaMod(line->texture, channel(style.color.a));
    SDL_RenderCopyF(renderer_, line->texture, nullptr, &dest);
}

glm::vec2 SdlPainter::measure_text(std::string_view utf8, const TextStyle& style) {
    // Measured at canvas size without the view's scale, so layout does not change with the window.
    return text_.measure(utf8, style.size, style.bold);
}

// Narrows the clip to the part of rect inside the current one. The batch is flushed first because
// its triangles belong to the old clip.
void SdlPainter::push_clip(const PaintRect& rect) {
    flush();
    const PaintRect& below = clips_.back();
    PaintRect out{view_.to_output(rect.min), view_.to_output(rect.max)};
    out.min = glm::max(out.min, below.min);
    // Keeps max from falling below min when the two do not meet: 150..200 inside 0..100 becomes
    // the empty 150..150.
    out.max = glm::max(glm::min(out.max, below.max), out.min);
    clips_.push_back(out);
    apply_clip();
}

void SdlPainter::pop_clip() {
    if (clips_.size() <= 1) return;  // the canvas area stays
    flush();
    clips_.pop_back();
    apply_clip();
}

// Rounds outwards to whole pixels, as fill_rows does with its limits: 10.3..20.2 becomes 10..21.
void SdlPainter::apply_clip() {
    const PaintRect& c = clips_.back();
    const int x0 = static_cast<int>(std::floor(c.min.x)), y0 = static_cast<int>(std::floor(c.min.y));
    const int x1 = static_cast<int>(std::ceil(c.max.x)), y1 = static_cast<int>(std::ceil(c.max.y));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::picture(std::uint64_t key, glm::vec2 at, const PaintRect& bounds, const PictureDraw& draw) {
    // A picture inside a picture is drawn straight into the texture being painted, so make_picture
    // never runs within itself.
    if (painting_picture_) return draw(*this, at);
    // The same drawing at another screen scale is another picture.
    const std::uint64_t full_key = key ^ (std::bit_cast<std::uint32_t>(view_.scale()) * 0x9E3779B97F4A7C15ull);
    const Picture* p = pictures_.find(full_key);
    if (!p) p = make_picture(full_key, bounds, draw);
    // No texture could be made, so the drawing is done directly and looks for a picture again next
    // time.
    if (!p) return draw(*this, at);
    flush();
    if (p->used.w <= 0 || p->used.h <= 0) return;  // painted nothing (a creature faded out)
    const glm::vec2 origin = view_.to_output(at);
    // Only the anchor is rounded; the rest is whole pixels already. An anchor at 100.4 with offset
    // -20 and used part starting at 3 is copied to x 83.
    const SDL_FRect dest{std::round(origin.x) + static_cast<float>(p->offset.x + p->used.x),
                         std::round(origin.y) + static_cast<float>(p->offset.y + p->used.y), static_cast<float>(p->used.w),
                         static_cast<float>(p->used.h)};
    SDL_RenderCopyF(renderer_, p->texture, &p->used, &dest);
}

// Paints a drawing into a new texture and keeps it under the key. Returns null, with the painter's
// state unchanged, when the size is empty or too large or the texture cannot be created.
const SdlPainter::Picture* SdlPainter::make_picture(std::uint64_t key, const PaintRect& bounds, const PictureDraw& draw) {
    const float s = view_.scale();
    const glm::ivec2 lo(glm::floor(bounds.min * s)), hi(glm::ceil(bounds.max * s));
    const glm::ivec2 size = hi - lo;
    if (size.x <= 0 || size.y <= 0 || size.x > kMaxPictureSide || size.y > kMaxPictureSide) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    // What is waiting belongs to the current target, so it is drawn before the switch.
    flush();
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    const Letterbox saved_view = view_;
    std::vector<PaintRect> saved_clips = std::move(clips_);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Shifts the drawing so that the corner of its bounds lands in the texture's first pixel. At
    // scale 0.5 a left bound of -41 lies at -20.5, lo is -21, and the bound falls at 0.5.
    view_ = Letterbox(saved_view.canvas(), s, -glm::vec2(lo));
    clips_.assign(1, PaintRect{{0.0f, 0.0f}, glm::vec2(size)});
    apply_clip();
    painting_picture_ = true;
    draw(*this, {0.0f, 0.0f});
    // The last triangles must reach the texture before it is read and the old target returns.
    flush();
    painting_picture_ = false;
    // Only the part that was painted is copied each frame: bounds are drawn generously.
    glm::ivec2 used_min = size, used_max(0);
    std::vector<Uint32> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), size.x * 4) == 0) {
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)] >> 24) {
                    // Grows the box around every pixel whose alpha is not zero; the maximum is one
                    // past the last such pixel.
                    used_min = glm::min(used_min, glm::ivec2(x, y));
                    used_max = glm::max(used_max, glm::ivec2(x + 1, y + 1));
                }
    } else {
        // If the pixels cannot be read, the whole texture counts as painted.
        used_min = glm::ivec2(0);
        used_max = size;
    }
    SDL_SetRenderTarget(renderer_, screen);
    view_ = saved_view;
    clips_ = std::move(saved_clips);
    apply_clip();

    // If nothing was painted, the minimum is still the full size and the maximum zero, so width
    // and height are clamped to 0. Such a picture is kept as well, and picture() then has nothing
    // to copy.
    const SDL_Rect used{used_min.x, used_min.y, std::max(0, used_max.x - used_min.x), std::max(0, used_max.y - used_min.y)};
    return &pictures_.keep(key, Picture{texture, lo, size, used});
}

}  // namespace engine::sdl
