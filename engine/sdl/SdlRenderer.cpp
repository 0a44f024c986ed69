#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/sdl/SdlScreenshot.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace engine::sdl {

namespace {
constexpr glm::vec2 kCanvas{1080.0f, 1920.0f};
const glm::vec4 kNoCameraBackground{0.13f, 0.16f, 0.2f, 1.0f};
}  // namespace

// The measurer and painter use *text_, and the drawers use the art, so those members must stay
// declared earlier in the class.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<ArtLibrary> art, bool presents)
    : renderer_(renderer),
      art_(std::move(art)),
      presents_(presents),
      text_(std::make_unique<SdlTextCache>(renderer)),
      measurer_(std::make_unique<SdlTextMeasurer>(*text_)),
      painter_(std::make_unique<SdlPainter>(renderer, *text_)),
      canvases_(art_.get()),
      world_(art_.get(), canvases_) {
    TextMeasurer::install(measurer_.get());
}

SdlRenderer::~SdlRenderer() {
    // Another renderer may have installed its own measurer since; that one stays.
    if (&TextMeasurer::current() == measurer_.get()) TextMeasurer::install(nullptr);
}

void SdlRenderer::render(Engine& engine) {
    if (suspended_ || !renderer_) return;
    draw_frame(engine, *painter_);
    if (presents_) SDL_RenderPresent(renderer_);
}

void SdlRenderer::draw_frame(Engine& engine, Painter& target) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Letterbox view(kCanvas, glm::vec2(w, h));
    const bool prepared = !preparing_.empty();
    if (prepared) {
        // Painted where the clear below paints over it.
        painter_->begin(view, software_screen());
        for (const auto& draw : preparing_) draw(*painter_);
        preparing_.clear();
        painter_->flush();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const Camera* camera = Camera::main();
    const glm::vec4 sky = camera ? camera->background : kNoCameraBackground;
    const SDL_Color back{static_cast<Uint8>(sky.r * 255.0f), static_cast<Uint8>(sky.g * 255.0f), static_cast<Uint8>(sky.b * 255.0f), 255};
    const PaintRect area = view.canvas_area();
    const bool bars = area.min.x >= 1.0f || area.min.y >= 1.0f;
    // The field usually fills the canvas: the software renderer would write the whole screen
    // once more (a twentieth of its battle frame) for a background nobody sees.
    const bool covered = camera && world_.covers(engine, *camera, {{0.0f, 0.0f}, kCanvas});
    // One clear when the canvas fills the output; black bars and the canvas when it does not.
    SDL_SetRenderDrawColor(renderer_, bars ? 0 : back.r, bars ? 0 : back.g, bars ? 0 : back.b, 255);
    if (bars || !covered || prepared) SDL_RenderClear(renderer_);
    if (bars && !covered) {
        const SDL_FRect canvas{area.min.x, area.min.y, area.size().x, area.size().y};
        SDL_SetRenderDrawColor(renderer_, back.r, back.g, back.b, 255);
        SDL_RenderFillRectF(renderer_, &canvas);
    }
    painter_->begin(view, software_screen());
    if (engine.scenes_loaded() != scenes_drawn_) {
        // What a scene shows first is kept until the next scene's first frame: loaded again, it
        // shows the same board and HUD at once.
        scenes_drawn_ = engine.scenes_loaded();
        painter_->scene_loaded();
        text_->scene_loaded();
    }
    if (camera) world_.draw(engine, *camera, target);
    for (const Canvas* c : CanvasDrawer::screen_canvases(engine)) canvases_.draw(*c, target);
    painter_->flush();
    painter_->end_frame();
    text_->end_frame();
}

SDL_Surface* SdlRenderer::software_screen() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
    if (SDL_GetRenderTarget(renderer_)) return nullptr;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) return SDL_GetWindowSurface(window);
    return SdlOffscreen::surface_of(renderer_);
}

const SdlPictureCache& SdlRenderer::pictures() const { return painter_->pictures(); }

// Goes past render, so suspension does not matter. With no engine, what the renderer already holds
// is saved.
bool SdlRenderer::save_screenshot_seen(const std::string& path, Vision vision) {
    // The frame as the game stands now, drawn again and not shown: a window's back buffer
    // is undefined once presented, and an offscreen run may not have drawn at all.
    if (Engine* engine = Engine::current_or_null(); engine && renderer_) draw_frame(*engine, *painter_);
    return SdlScreenshot::save(renderer_, path, vision);
}

CoverageReport SdlRenderer::check_coverage(Engine& engine) {
    if (!renderer_) return {};
    CoverageProbe probe(*painter_);
    draw_frame(engine, probe);
    return probe.report();
}

}  // namespace engine::sdl
