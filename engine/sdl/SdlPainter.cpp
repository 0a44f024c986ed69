#include "engine/sdl/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace engine::sdl {

namespace {

// A flat triangle whose bounding box covers more output pixels than this goes as rows.
constexpr float kRowFillArea = 1500.0f;
// A shape that stays the same from frame to frame (a button, a panel, a standing creature's
// bar) is kept as a picture and copied, up to this size: the field's big stripes and a
// panel's veil would take the pictures' memory and the texture they are painted in.
constexpr glm::vec2 kKeptShapeSize{1024.0f, 512.0f};
constexpr int kShapesKeptPerFrame = 6;
// Filling a row costs about as much as blending 200 pixels of a picture; past that, an
// opaque shape (the enemy zone over the field) is cheaper filled than copied.
constexpr float kOpaqueRowsFromWidth = 256.0f;
// Pictures kept in textures: at most this many bytes. A whole fight of a full board
// against a full enemy zone at 1080 x 1920 shows about 800 pictures (every level on the
// field in every frame of running, striking and falling, both ways round), about 24 MB.
constexpr std::size_t kPictureBudget = 24u << 20;
// In output pixels per side; a larger drawing is painted directly each time instead of being kept.
constexpr int kMaxPictureSide = 1024;

// Clamps before scaling, so a colour outside 0..1 cannot wrap around in eight bits; 0.5 becomes
// 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A colour as 0xRRGGBBAA, as our own blits and the text cache take it.
std::uint32_t rgba_of(const glm::vec4& c) {
    return static_cast<std::uint32_t>(channel(c.r)) << 24 | static_cast<std::uint32_t>(channel(c.g)) << 16 |
           static_cast<std::uint32_t>(channel(c.b)) << 8 | channel(c.a);
}

glm::vec4 mix_color_rows(const glm::vec4& top, const glm::vec4& bottom, float t) {
    return top + (bottom - top) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SdlTextCache& text)
    : renderer_(renderer), text_(text), pictures_(kPictureBudget) {
    batch_.reserve(1 << 14);
}

SdlPainter::~SdlPainter() {
    if (picture_canvas_) SDL_DestroyTexture(picture_canvas_);
}

void SdlPainter::begin(const Letterbox& view, SDL_Surface* screen) {
    batch_.clear();
    const bool xrgb = screen && screen->format->BytesPerPixel == 4 && screen->format->Rmask == 0x00FF0000u &&
                      screen->format->Gmask == 0x0000FF00u && screen->format->Bmask == 0x000000FFu && !SDL_MUSTLOCK(screen);
    screen_ = xrgb ? PixelScreen{static_cast<std::uint32_t*>(screen->pixels), screen->pitch / 4, screen->w, screen->h} : PixelScreen{};
    view_ = view;
    clips_.assign(1, view.canvas_area());
    apply_clip();
}

void SdlPainter::flush() {
    if (batch_.empty()) return;
    if (on_screen_directly()) {
        // SDL's software renderer sets up every triangle of a batch on its own, through a
        // scratch surface for a translucent one.
        SDL_RenderFlush(renderer_);
        const PixelBox clip = screen_clip();
        auto corner = [](const SDL_Vertex& v) {
            return Corner{v.position.x, v.position.y,
                          static_cast<std::uint32_t>(v.color.r) << 24 | static_cast<std::uint32_t>(v.color.g) << 16 |
                              static_cast<std::uint32_t>(v.color.b) << 8 | v.color.a};
        };
        for (std::size_t i = 0; i + 2 < batch_.size(); i += 3) fill_triangle(corner(batch_[i]), corner(batch_[i + 1]), corner(batch_[i + 2]), clip, screen_);
        batch_.clear();
        return;
    }
    // Opaque runs are written straight in: SDL's software renderer blends each triangle
    // through a scratch surface of its own.
    SDL_SetRenderDrawBlendMode(renderer_, batch_opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
}

void SdlPainter::triangles(std::span<const PaintVertex> vertices) {
    const float s = view_.scale();
    const glm::vec2 o = view_.offset();
    auto out = [&](std::size_t i) { return o + vertices[i].position * s; };
    if (painting_picture_)
        for (const PaintVertex& v : vertices) mark_painted(o + v.position * s, o + v.position * s);
    auto flat = [&](std::size_t first) {
        return vertices[first].color == vertices[first + 1].color && vertices[first + 1].color == vertices[first + 2].color;
    };
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
        const glm::vec2 p[3] = {out(first), out(first + 1), out(first + 2)};
        if (flat(first)) {
            const glm::vec2 box = glm::max(glm::max(p[0], p[1]), p[2]) - glm::min(glm::min(p[0], p[1]), p[2]);
            if (box.x * box.y > kRowFillArea) {
                flush();
                // A quad as Pen draws it (a-b-c, a-c-d) in one colour is filled in one pass.
                const std::size_t next = first + 3;
                if (next + 2 < vertices.size() && flat(next) && vertices[next].color == vertices[first].color &&
                    vertices[next].position == vertices[first].position &&
                    vertices[next + 1].position == vertices[first + 2].position) {
                    const glm::vec2 quad[4] = {p[0], p[1], p[2], out(next + 2)};
                    if (fill_rows(quad, vertices[first].color)) {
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

void SdlPainter::fill(std::span<const glm::vec2> outline, const glm::vec4& top, const glm::vec4& bottom) {
    if (outline.size() < 3 || (top.a <= 0.0f && bottom.a <= 0.0f)) return;
    thread_local std::vector<glm::vec2> out;
    out.clear();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2& p : outline) {
        out.push_back(view_.to_output(p));
        lo = glm::min(lo, out.back());
        hi = glm::max(hi, out.back());
    }
    // The first shape painted into a picture lies on nothing: written as it is, its rim keeps
    // its colour, where blending it onto the empty picture would darken it.
    const bool first_in_picture = painting_picture_ && painted_.min.x > painted_.max.x;
    if (painting_picture_) mark_painted(lo, hi);
    // Small opaque pieces (a creature's eye, a fang) cost less as triangles and show no seam.
    const glm::vec2 box = hi - lo;
    if (top.a >= 1.0f && bottom.a >= 1.0f && box.x * box.y <= kRowFillArea) return Painter::fill(outline, top, bottom);
    // A wide opaque shape is written row by row, cheaper than blending a picture of it.
    const bool wide_opaque = top.a >= 1.0f && bottom.a >= 1.0f && box.x > kOpaqueRowsFromWidth;
    const bool keepable = !painting_picture_ && !wide_opaque && box.x <= kKeptShapeSize.x && box.y <= kKeptShapeSize.y;
    if (keepable && show_steady_shape(outline, out, lo, hi, top, bottom)) return;
    fill_shape_rows(out, lo, hi, top, bottom, first_in_picture);
}

bool SdlPainter::show_steady_shape(std::span<const glm::vec2> outline, std::span<const glm::vec2> out, glm::vec2 lo, glm::vec2 hi,
                                   const glm::vec4& top, const glm::vec4& bottom) {
    const PaintRect& clip = clips_.back();
    if (lo.x < clip.min.x || lo.y < clip.min.y || hi.x > clip.max.x || hi.y > clip.max.y) return false;
    // The same shape at the same place within a pixel: moved by whole pixels, it is the same picture.
    const glm::vec2 corner = glm::floor(lo);
    std::uint64_t key = 0x5348415045ull;  // its own family of keys beside the drawings' pictures
    auto mix_in = [&key](std::uint64_t value) { key = (key ^ value) * 0x100000001b3ull; };
    for (const glm::vec2& p : out) {
        mix_in(static_cast<std::uint64_t>(std::lround((p.x - corner.x) * 64.0f)));
        mix_in(static_cast<std::uint64_t>(std::lround((p.y - corner.y) * 64.0f)));
    }
    for (const glm::vec4& c : {top, bottom}) mix_in(rgba_of(c));
    const Picture* p = pictures_.find(key);
    if (!p && !pictures_.seen_last_frame(key)) return false;
    // A scene just loaded shows every shape of its HUD for the second time at once: they are
    // kept a few a frame, so that no frame pays for all of them.
    if (!p && shapes_kept_this_frame_ >= kShapesKeptPerFrame) return false;
    const glm::vec2 at = view_.to_canvas(corner);
    if (!p) {
        ++shapes_kept_this_frame_;
        const PaintRect bounds{(lo - corner) / view_.scale(), (hi - corner) / view_.scale()};
        p = make_picture(key, bounds, view_.scale(), [&](Painter&, glm::vec2, glm::vec2) {
            thread_local std::vector<glm::vec2> moved;
            moved.clear();
            for (const glm::vec2& q : outline) moved.push_back(q - at);
            fill(moved, top, bottom);
        });
        if (!p) return false;
    }
    show_picture(*p, at, glm::vec2(1.0f));
    return true;
}

void SdlPainter::fill_shape_rows(std::span<const glm::vec2> out, glm::vec2 lo, glm::vec2 hi, const glm::vec4& top,
                                 const glm::vec4& bottom, bool straight) {
    flush();
    shape_rows(out, clips_.back(), runs_);
    // Runs of one colour go in one call. A shape covers each pixel once, so the order in
    // which its colours are filled does not change the picture.
    colored_runs_.clear();
    const float height = std::max(hi.y - lo.y, 1e-4f);
    int row = std::numeric_limits<int>::min();
    glm::vec4 c(0.0f);
    std::uint32_t rgb = 0;
    for (const PixelRun& run : runs_) {
        if (run.y != row) {  // the colour changes only from row to row
            row = run.y;
            c = mix_color_rows(top, bottom, (static_cast<float>(run.y) + 0.5f - lo.y) / height);
            rgb = rgba_of(c) & 0xFFFFFF00u;
        }
        const std::uint32_t key = rgb | channel(c.a * run.coverage);
        if ((key & 0xFF) == 0) continue;
        colored_runs_.push_back({key, {static_cast<float>(run.x0), static_cast<float>(run.y), static_cast<float>(run.x1 - run.x0), 1.0f}});
    }
    if (on_screen_directly()) {
        SDL_RenderFlush(renderer_);
        for (const ColoredRun& run : colored_runs_)
            fill_over(static_cast<int>(run.rect.y), static_cast<int>(run.rect.x), static_cast<int>(run.rect.x + run.rect.w), run.color, screen_);
        return;
    }
    std::sort(colored_runs_.begin(), colored_runs_.end(),
              [](const ColoredRun& a, const ColoredRun& b) { return a.color < b.color; });
    for (std::size_t first = 0; first < colored_runs_.size();) {
        const std::uint32_t key = colored_runs_[first].color;
        rows_.clear();
        std::size_t end = first;
        for (; end < colored_runs_.size() && colored_runs_[end].color == key; ++end) rows_.push_back(colored_runs_[end].rect);
        const Uint8 alpha = key & 0xFF;
        SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 || straight ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, key >> 24, key >> 16 & 0xFF, key >> 8 & 0xFF, alpha);
        SDL_RenderFillRectsF(renderer_, rows_.data(), static_cast<int>(rows_.size()));
        first = end;
    }
}

bool SdlPainter::fill_rows(std::span<const glm::vec2> polygon, const glm::vec4& color) {
    // Only convex outlines: each pixel row then crosses the inside once.
    const std::size_t n = polygon.size();
    float turn = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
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
    const int y1 = std::min(static_cast<int>(std::ceil(bottom - 0.5f)), static_cast<int>(std::ceil(clip.max.y)));
    rows_.clear();
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (std::size_t i = 0; i < n; ++i) {
            const glm::vec2 a = polygon[i], b = polygon[(i + 1) % n];
            if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc)) {
                const float x = a.x + (b.x - a.x) * (yc - a.y) / (b.y - a.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        left = std::max(std::ceil(left - 0.5f), std::floor(clip.min.x));
        right = std::min(std::ceil(right - 0.5f), std::ceil(clip.max.x));
        if (right > left) rows_.push_back({left, static_cast<float>(y), right - left, 1.0f});
    }
    if (rows_.empty()) return true;
    if (on_screen_directly()) {
        SDL_RenderFlush(renderer_);
        const std::uint32_t rgba = rgba_of(color);
        for (const SDL_FRect& r : rows_)
            fill_over(static_cast<int>(r.y), static_cast<int>(r.x), static_cast<int>(r.x + r.w), rgba, screen_);
        return true;
    }
    SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
    SDL_RenderFillRectsF(renderer_, rows_.data(), static_cast<int>(rows_.size()));
    return true;
}

void SdlPainter::text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style, TextAlign align) {
    if (style.color.a <= 0.0f) return;
    // Rasterised at output pixels, so text stays sharp at any window size.
    const std::uint32_t rgba = rgba_of(style.color);
    // On a software-rendered screen a line is laid on in its colour by our own blit; into a
    // picture (a badge's number), SDL copies it.
    const bool on_screen = on_screen_directly();
    const float size = style.size * view_.scale();
    const SdlTextCache::Copy copy = on_screen ? text_.coverage(utf8, size, style.bold, rgba) : text_.line(utf8, size, style.bold, rgba);
    const SdlTextCache::Line* line = copy.line;
    if (!line) return;
    flush();
    const glm::vec2 at = view_.to_output(anchor);
    float x = at.x;
    if (align == TextAlign::Center) x -= line->width * 0.5f;
    if (align == TextAlign::Right) x -= static_cast<float>(line->width);
    const SDL_FRect dest{std::round(x), std::round(at.y), static_cast<float>(line->width),
                         static_cast<float>(line->height)};
    if (painting_picture_) mark_painted({dest.x, dest.y}, {dest.x + dest.w, dest.y + dest.h});
    if (!line->coverage.empty()) {
        SDL_RenderFlush(renderer_);
        blit_coverage(line->coverage.data(), line->width, line->height, static_cast<int>(dest.x), static_cast<int>(dest.y), copy.tint,
                      screen_clip(), screen_);
        return;
    }
    SDL_SetTextureColorMod(line->texture, copy.tint >> 24, copy.tint >> 16 & 0xFF, copy.tint >> 8 & 0xFF);
    SDL_SetTextureAlphaMod(line->texture, copy.tint & 0xFF);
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

PixelBox SdlPainter::screen_clip() const {
    const PaintRect& c = clips_.back();
    return {static_cast<int>(std::floor(c.min.x)), static_cast<int>(std::floor(c.min.y)), static_cast<int>(std::ceil(c.max.x)),
            static_cast<int>(std::ceil(c.max.y))};
}

void SdlPainter::apply_clip() {
    const PixelBox c = screen_clip();
    const SDL_Rect r{c.x0, c.y0, std::max(0, c.x1 - c.x0), std::max(0, c.y1 - c.y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::picture(std::uint64_t key, const PaintRect& bounds, float detail, glm::vec2 at, glm::vec2 scale,
                         const PictureDraw& draw) {
    if (painting_picture_) return draw(*this, at, scale);
    // Kept in output pixels: the same drawing in a window of another size is another picture.
    const float resolution = detail * view_.scale();
    const std::uint64_t full_key = key ^ (std::bit_cast<std::uint32_t>(resolution) * 0x9E3779B97F4A7C15ull);
    const Picture* p = pictures_.find(full_key);
    if (!p) p = make_picture(full_key, bounds, resolution, draw);
    if (!p) return draw(*this, at, scale);
    show_picture(*p, at, scale / detail);
}


void SdlPainter::show_picture(const Picture& picture, glm::vec2 at, glm::vec2 zoom) {
    if (picture.size.x <= 0 || picture.size.y <= 0) return;  // painted nothing (a creature faded out)
    flush();
    const glm::vec2 origin = view_.to_output(at);
    const glm::vec2 offset(picture.offset), size(picture.size);
    // Shown at the size it was kept at, it lands on whole pixels and copies unscaled.
    const SDL_FRect dest = zoom == glm::vec2(1.0f)
                               ? SDL_FRect{std::round(origin.x) + offset.x, std::round(origin.y) + offset.y, size.x, size.y}
                               : SDL_FRect{origin.x + offset.x * zoom.x, origin.y + offset.y * zoom.y, size.x * zoom.x, size.y * zoom.y};
    if (picture.pixels.empty()) {
        SDL_RenderCopyF(renderer_, picture.texture, nullptr, &dest);
        return;
    }
    if (!screen_.pixels) return;
    SDL_RenderFlush(renderer_);  // what SDL has queued lies under the picture
    // Whole pixels as SDL's software renderer places a copy.
    blit_over(PixelImage{picture.pixels.data(), picture.size.x, picture.size.y}, static_cast<int>(dest.x), static_cast<int>(dest.y),
              static_cast<int>(dest.w), static_cast<int>(dest.h), screen_clip(), screen_);
}

void SdlPainter::mark_painted(glm::vec2 min, glm::vec2 max) {
    painted_.min = glm::min(painted_.min, min);
    painted_.max = glm::max(painted_.max, max);
}

SDL_Texture* SdlPainter::canvas_for_pictures(glm::ivec2 size) {
    // Grown to the largest picture so far, in steps, rather than made at the largest possible.
    if (picture_canvas_ && size.x <= picture_canvas_size_.x && size.y <= picture_canvas_size_.y) return picture_canvas_;
    if (picture_canvas_) SDL_DestroyTexture(picture_canvas_);
    picture_canvas_size_ = glm::min(glm::max(picture_canvas_size_, (size + 127) / 128 * 128), glm::ivec2(kMaxPictureSide));
    picture_canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, picture_canvas_size_.x,
                                        picture_canvas_size_.y);
    if (picture_canvas_) SDL_SetTextureBlendMode(picture_canvas_, SDL_BLENDMODE_NONE);
    else picture_canvas_size_ = glm::ivec2(0);
    return picture_canvas_;
}

const SdlPainter::Picture* SdlPainter::make_picture(std::uint64_t key, const PaintRect& bounds, float resolution,
                                                    const PictureDraw& draw) {
    const glm::ivec2 lo(glm::floor(bounds.min * resolution)), hi(glm::ceil(bounds.max * resolution));
    const glm::ivec2 size = hi - lo;
    if (size.x <= 0 || size.y <= 0 || size.x > kMaxPictureSide || size.y > kMaxPictureSide) return nullptr;
    SDL_Texture* canvas = canvas_for_pictures(size);
    if (!canvas) return nullptr;

    flush();
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    const Letterbox saved_view = view_;
    std::vector<PaintRect> saved_clips = std::move(clips_);
    SDL_SetRenderTarget(renderer_, canvas);
    view_ = Letterbox(saved_view.canvas(), saved_view.scale(), -glm::vec2(lo));
    clips_.assign(1, PaintRect{{0.0f, 0.0f}, glm::vec2(size)});
    apply_clip();
    const SDL_Rect area{0, 0, size.x, size.y};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &area);
    painting_picture_ = true;
    painted_ = {glm::vec2(1e30f), glm::vec2(-1e30f)};
    draw(*this, {0.0f, 0.0f}, glm::vec2(resolution / saved_view.scale()));
    flush();
    painting_picture_ = false;

    // Only the part painted is kept (bounds are drawn generously), found from what was
    // drawn rather than by reading pixels back from the renderer.
    const glm::ivec2 used_min = glm::max(glm::ivec2(glm::floor(painted_.min)), glm::ivec2(0));
    const glm::ivec2 used_max = glm::min(glm::ivec2(glm::ceil(painted_.max)), size);
    const glm::ivec2 used = glm::max(used_max - used_min, glm::ivec2(0));
    SDL_Texture* texture = nullptr;
    std::vector<std::uint32_t> pixels;
    if (screen_.pixels && used.x > 0 && used.y > 0) {
        // The canvas is a software renderer's surface too: reading it is a copy in memory.
        pixels.resize(static_cast<std::size_t>(used.x) * static_cast<std::size_t>(used.y));
        const SDL_Rect from{used_min.x, used_min.y, used.x, used.y};
        if (SDL_RenderReadPixels(renderer_, &from, SDL_PIXELFORMAT_ARGB8888, pixels.data(), used.x * 4) == 0)
            premultiply(pixels.data(), pixels.size());
        else
            pixels.clear();
    } else if (used.x > 0 && used.y > 0) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, used.x, used.y);
        if (texture) {
            const SDL_Rect from{used_min.x, used_min.y, used.x, used.y};
            SDL_SetRenderTarget(renderer_, texture);
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_RenderCopy(renderer_, canvas, &from, nullptr);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
    }
    SDL_SetRenderTarget(renderer_, screen);
    view_ = saved_view;
    clips_ = std::move(saved_clips);
    apply_clip();
    const bool kept = texture || !pixels.empty();
    if (!kept && used.x > 0 && used.y > 0) return nullptr;
    return &pictures_.keep(key, Picture{texture, std::move(pixels), lo + used_min, kept ? used : glm::ivec2(0)});
}

}  // namespace engine::sdl
