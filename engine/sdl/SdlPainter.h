#pragma once
#include <vector>

#include "engine/render/Painter.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlTextCache.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace engine::sdl {

// Paints canvas-pixel drawings onto an SDL renderer through the letterbox. Triangles
// are gathered and sent in one SDL_RenderGeometry call until a line of text or a
// change of clip needs them on screen first.
class SdlPainter final : public Painter {
public:
    SdlPainter(SDL_Renderer* renderer, SdlTextCache& text);
    ~SdlPainter() override;

    // Starts a frame's drawing in `view`; everything is clipped to the canvas area.
    void begin(const Letterbox& view);
    // Sends what is gathered to the renderer.
    void flush();

    void triangles(std::span<const PaintVertex> vertices) override;
    void text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style, TextAlign align) override;
    glm::vec2 measure_text(std::string_view utf8, const TextStyle& style) override;
    void push_clip(const PaintRect& rect) override;
    void pop_clip() override;

    const Letterbox& view() const { return view_; }

private:
    void apply_clip();

    SDL_Renderer* renderer_;
    SdlTextCache& text_;
    Letterbox view_;
    std::vector<SDL_Vertex> batch_;
    std::vector<PaintRect> clips_;  // in output pixels, each already intersected with the one below
};

}  // namespace engine::sdl
