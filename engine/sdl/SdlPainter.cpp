#include "engine/sdl/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SdlTextCache& text) : renderer_(renderer), text_(text) {
    batch_.reserve(1 << 14);
}

SdlPainter::~SdlPainter() = default;

void SdlPainter::begin(const Letterbox& view) {
    batch_.clear();
    view_ = view;
    clips_.assign(1, view.canvas_area());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    apply_clip();
}

void SdlPainter::flush() {
    if (batch_.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
}

void SdlPainter::triangles(std::span<const PaintVertex> vertices) {
    const float s = view_.scale();
    const glm::vec2 o = view_.offset();
    for (const PaintVertex& v : vertices) {
        SDL_Vertex out;
        out.position = {o.x + v.position.x * s, o.y + v.position.y * s};
        out.color = {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)};
        out.tex_coord = {0.0f, 0.0f};
        batch_.push_back(out);
    }
}

void SdlPainter::text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style, TextAlign align) {
    if (style.color.a <= 0.0f) return;
    // Rasterised at output pixels, so text stays sharp at any window size.
    const SdlTextCache::Line* line = text_.line(utf8, style.size * view_.scale(), style.bold);
    if (!line) return;
    flush();
    const glm::vec2 at = view_.to_output(anchor);
    float x = at.x;
    if (align == TextAlign::Center) x -= line->width * 0.5f;
    if (align == TextAlign::Right) x -= static_cast<float>(line->width);
    const SDL_FRect dest{std::round(x), std::round(at.y), static_cast<float>(line->width),
                         static_cast<float>(line->height)};
    SDL_SetTextureColorMod(line->texture, channel(style.color.r), channel(style.color.g), channel(style.color.b));
    SDL_SetTextureAlphaMod(line->texture, channel(style.color.a));
    SDL_RenderCopyF(renderer_, line->texture, nullptr, &dest);
}

glm::vec2 SdlPainter::measure_text(std::string_view utf8, const TextStyle& style) {
    return text_.measure(utf8, style.size, style.bold);
}

void SdlPainter::push_clip(const PaintRect& rect) {
    flush();
    const PaintRect& below = clips_.back();
    PaintRect out{view_.to_output(rect.min), view_.to_output(rect.max)};
    out.min = glm::max(out.min, below.min);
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

void SdlPainter::apply_clip() {
    const PaintRect& c = clips_.back();
    const int x0 = static_cast<int>(std::floor(c.min.x)), y0 = static_cast<int>(std::floor(c.min.y));
    const int x1 = static_cast<int>(std::ceil(c.max.x)), y1 = static_cast<int>(std::ceil(c.max.y));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine::sdl
