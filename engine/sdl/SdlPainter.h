#pragma once
#include <cstdint>
#include <vector>

#include <SDL_rect.h>

#include "engine/render/Painter.h"
#include "engine/render/ShapeRows.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlPictureCache.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/sdl/SoftwareBlit.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_FRect;
struct SDL_Surface;

namespace engine::sdl {

// Paints canvas-pixel drawings onto an SDL renderer through the letterbox.
// SDL's software renderer pays per triangle and per pixel of each triangle's bounding
// box, so: small triangles are gathered into one SDL_RenderGeometry call; large
// flat-coloured ones go as rows of rectangles (its fast fill); and pictures (creature
// frames) are painted once into a texture at a fixed resolution and then only copied,
// scaled to the size they are shown at (on a software-rendered screen, kept in memory and
// laid on it by our own blit, which SDL's software renderer would do in two passes). A shape filled whole goes as rows too, its rim
// smoothed, so a translucent one is blended once everywhere.
class SdlPainter final : public Painter {
public:
    SdlPainter(SDL_Renderer* renderer, SdlTextCache& text);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Starts a frame's drawing in `view`; everything is clipped to the canvas area.
    // `screen`: the surface a software renderer draws on (the same kind every frame), on
    // which pictures are then laid directly from memory; null: SDL copies them.
    void begin(const Letterbox& view, SDL_Surface* screen = nullptr);
    // Sends what is gathered to the renderer.
    void flush();
    // Called once a frame: lets go of pictures not used for a while or over the budget.
    void end_frame() {
        pictures_.end_frame();
        shapes_kept_this_frame_ = 0;
    }
    // This frame is a newly loaded scene's first (SdlPictureCache::scene_loaded).
    void scene_loaded() { pictures_.scene_loaded(); }

    void triangles(std::span<const PaintVertex> vertices) override;
    void fill(std::span<const glm::vec2> outline, const glm::vec4& top, const glm::vec4& bottom) override;
    void text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style, TextAlign align) override;
    glm::vec2 measure_text(std::string_view utf8, const TextStyle& style) override;
    void push_clip(const PaintRect& rect) override;
    void pop_clip() override;
    void picture(std::uint64_t key, const PaintRect& bounds, float detail, glm::vec2 at, glm::vec2 scale,
                 const PictureDraw& draw) override;

    const Letterbox& view() const { return view_; }
    const SdlPictureCache& pictures() const { return pictures_; }

private:
    using Picture = SdlPictureCache::Picture;
    void apply_clip();
    // True when what is drawn now goes on a software-rendered screen we write ourselves.
    bool on_screen_directly() const { return screen_.pixels && !painting_picture_; }
    // The clip in whole output pixels, as SDL's clip rectangle has it.
    PixelBox screen_clip() const;
    // Shows a shape (`outline` in canvas pixels, `out` in output pixels, within lo .. hi) from
    // its kept picture, kept once it is drawn the same two frames running; false: not kept.
    bool show_steady_shape(std::span<const glm::vec2> outline, std::span<const glm::vec2> out, glm::vec2 lo, glm::vec2 hi,
                           const glm::vec4& top, const glm::vec4& bottom);
    // Fills a shape given in output pixels whole, row by row, its rim smoothed; `straight`:
    // its colours are written as they are rather than blended (a shape on an empty picture).
    void fill_shape_rows(std::span<const glm::vec2> out, glm::vec2 lo, glm::vec2 hi, const glm::vec4& top,
                         const glm::vec4& bottom, bool straight);
    // Copies a kept picture with its origin at `at` (canvas pixels), `zoom` times its size.
    void show_picture(const Picture& picture, glm::vec2 at, glm::vec2 zoom);
    // Fills a convex outline (output pixels) row by row; false if it is not convex.
    bool fill_rows(std::span<const glm::vec2> polygon, const glm::vec4& color);
    // Paints a picture at `resolution` output pixels to a unit and keeps the part painted.
    const Picture* make_picture(std::uint64_t key, const PaintRect& bounds, float resolution, const PictureDraw& draw);
    // The texture pictures are painted in before their painted part is kept, at least `size`.
    SDL_Texture* canvas_for_pictures(glm::ivec2 size);
    // While a picture is painted: the box, in output pixels, of everything it painted.
    void mark_painted(glm::vec2 min, glm::vec2 max);

    SDL_Renderer* renderer_;
    SdlTextCache& text_;
    Letterbox view_;
    std::vector<SDL_Vertex> batch_;
    bool batch_opaque_ = true;
    std::vector<SDL_FRect> rows_;
    std::vector<PixelRun> runs_;
    struct ColoredRun {
        std::uint32_t color;  // red, green, blue, alpha from the high byte down
        SDL_FRect rect;
    };
    std::vector<ColoredRun> colored_runs_;
    std::vector<PaintRect> clips_;  // in output pixels, each already intersected with the one below
    SdlPictureCache pictures_;
    PixelScreen screen_;  // no pixels: pictures are textures SDL copies
    SDL_Texture* picture_canvas_ = nullptr;
    glm::ivec2 picture_canvas_size_{0};
    bool painting_picture_ = false;
    int shapes_kept_this_frame_ = 0;
    PaintRect painted_;
};

}  // namespace engine::sdl
