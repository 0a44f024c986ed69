#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/render/Pen.h"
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
    if (&TextMeasurer::current() == measurer_.get()) TextMeasurer::install(nullptr);
}

void SdlRenderer::render(Engine& engine) {
    last_engine_ = &engine;
    if (suspended_ || !renderer_) return;
    draw_frame(engine);
    if (presents_) SDL_RenderPresent(renderer_);
}

void SdlRenderer::draw_frame(Engine& engine) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Letterbox view(kCanvas, glm::vec2(w, h));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the bars
    SDL_RenderClear(renderer_);
    painter_->begin(view);
    const Pen pen(*painter_);
    const Camera* camera = Camera::main();
    pen.rect({0.0f, 0.0f}, kCanvas, camera ? camera->background : kNoCameraBackground);
    if (camera) world_.draw(engine, *camera, *painter_);
    for (const Canvas* canvas : CanvasDrawer::screen_canvases(engine)) canvases_.draw(*canvas, *painter_);
    painter_->flush();
    text_->end_frame();
}

bool SdlRenderer::save_screenshot(const std::string& path) {
    // A window's back buffer is undefined once presented: draw the frame again, unshown.
    if (presents_ && last_engine_ && last_engine_ == Engine::current_or_null() && renderer_) draw_frame(*last_engine_);
    return SdlScreenshot::save(renderer_, path);
}

}  // namespace engine::sdl
