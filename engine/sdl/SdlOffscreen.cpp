/*
 * Pairs a surface in memory with a software renderer that draws on it, then reads the result back
 * as raw pixels or a PNG. A static map leads from each live renderer to its surface, for callers
 * that hold only the renderer. A failed construction leaves the renderer null, which ok() reports
 * and callers check before drawing.
 */
#include "engine/sdl/SdlOffscreen.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <unordered_map>

#include "engine/sdl/SdlPainter.h"
#include "engine/sdl/SdlScreenshot.h"
#include "engine/sdl/SdlTextCache.h"

namespace engine::sdl {

namespace {
std::unordered_map<SDL_Renderer*, SDL_Surface*>& surfaces() {
    static std::unordered_map<SDL_Renderer*, SDL_Surface*> by_renderer;
    return by_renderer;
}
}  // namespace

SDL_Surface* SdlOffscreen::surface_of(SDL_Renderer* renderer) {
    const auto it = surfaces().find(renderer);
    return it == surfaces().end() ? nullptr : it->second;
}

SdlOffscreen::SdlOffscreen(glm::ivec2 size) : size_(size) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        spdlog::error("offscreen picture {}x{}: {}", size.x, size.y, SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) spdlog::error("offscreen picture {}x{}: no software renderer: {}", size.x, size.y, SDL_GetError());
    else surfaces()[renderer_] = surface_;
}

SdlOffscreen::~SdlOffscreen() {
    if (renderer_) {
        // The entry goes first, since a later renderer could reuse this address and be matched to
        // a freed surface.
        surfaces().erase(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

bool SdlOffscreen::save_png(const std::string& path, Vision vision) const { return SdlScreenshot::save(renderer_, path, vision); }

std::vector<std::uint32_t> SdlOffscreen::pixels() const {
    std::vector<std::uint32_t> out;
    if (!ok()) return out;
    SDL_RenderFlush(renderer_);
    out.resize(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y));
    // The pitch is in bytes, four to a pixel: a row 100 wide takes 400.
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), size_.x * 4);
    return out;
}

bool SdlOffscreen::paint_to_png(glm::ivec2 size, const glm::vec4& background,
                                const std::function<void(Painter&)>& draw, const std::string& path, Vision vision) {
    SdlOffscreen picture(size);
    if (!picture.ok()) return false;
    // Destroyed in reverse order: the painter and text cache go while the renderer that owns their
    // textures still exists.
    SdlTextCache text(picture.renderer());
    SdlPainter painter(picture.renderer(), text);
    // Channels are truncated, so 0.5 becomes 127; the background's alpha is ignored.
    SDL_SetRenderDrawColor(picture.renderer(), static_cast<Uint8>(background.r * 255), static_cast<Uint8>(background.g * 255),
                           static_cast<Uint8>(background.b * 255), 255);
    SDL_RenderClear(picture.renderer());
    painter.begin(Letterbox(glm::vec2(size), glm::vec2(size)));
    draw(painter);
    // Small triangles wait in the painter's batch; without this the PNG would lack the last ones.
    painter.flush();
    return picture.save_png(path, vision);
}

}  // namespace engine::sdl
