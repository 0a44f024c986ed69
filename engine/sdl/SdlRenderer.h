#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ArtLibrary.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/WorldDrawer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

class SdlPainter;
class SdlPictureCache;
class SdlTextCache;
class SdlTextMeasurer;

// The game's renderer on SDL: the world through Camera::main(), then the screen
// canvases by sort order, on a 1080 x 1920 canvas letterboxed into whatever the
// output is. While it exists its fonts measure the UI's text.
class SdlRenderer final : public RenderBackend {
public:
    // Draws on `renderer`, which its owner (SdlPlatform, SdlOffscreen) keeps alive longer.
    // `presents`: show each frame (a window); an offscreen picture keeps it as it is.
    SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<ArtLibrary> art, bool presents);
    ~SdlRenderer() override;

    void render(Engine& engine) override;
    void prepare(std::function<void(Painter&)> draw) override { preparing_.push_back(std::move(draw)); }
    bool save_screenshot(const std::string& path) override { return save_screenshot_seen(path, Vision::Normal); }
    bool save_screenshot_seen(const std::string& path, Vision vision) override;
    CoverageReport check_coverage(Engine& engine) override;

    // Suspended, frames are not drawn (a minimised window, an offscreen run nobody watches);
    // a screenshot still draws the frame it saves.
    void set_suspended(bool suspended) { suspended_ = suspended; }
    int world_items_drawn() const { return world_.drawn(); }
    const SdlPictureCache& pictures() const;

private:
    // Draws on the painter through `target` (the painter itself, or a probe in front of it).
    void draw_frame(Engine& engine, Painter& target);
    // The surface SDL's software renderer draws this window or offscreen picture on; null
    // for any other renderer.
    SDL_Surface* software_screen() const;

    SDL_Renderer* renderer_;
    std::unique_ptr<ArtLibrary> art_;
    bool presents_;
    bool suspended_ = false;
    std::unique_ptr<SdlTextCache> text_;
    std::unique_ptr<SdlTextMeasurer> measurer_;
    std::unique_ptr<SdlPainter> painter_;
    std::vector<std::function<void(Painter&)>> preparing_;
    std::uint64_t scenes_drawn_ = 0;  // the engine's count of scenes loaded, at the last frame drawn
    CanvasDrawer canvases_;
    WorldDrawer world_;
};

}  // namespace engine::sdl
