#pragma once
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/VisualSight.h"

namespace engine {

class ArtLibrary;
class Camera;
class Canvas;
class CanvasDrawer;
class Engine;
class ParticleEffect;
class Visual;

// Draws the world as the camera sees it: what lies flat on the ground first (far to
// near), then everything upright (creatures, arrows, particle bursts, world canvases
// such as health bars) from far to near, so nearer things cover farther ones.
class WorldDrawer {
public:
    WorldDrawer(ArtLibrary* art, CanvasDrawer& canvases) : art_(art), canvases_(canvases) {}

    void draw(Engine& engine, const Camera& camera, Painter& painter);
    // True when something lying flat (the field) is drawn opaque over all of `area`.
    bool covers(Engine& engine, const Camera& camera, const PaintRect& area) const;
    // How many things the last draw put on screen (those behind the camera are skipped).
    int drawn() const { return drawn_; }

private:
    struct Item {
        float depth;
        int flat_layer;  // negative: upright
        const Visual* visual = nullptr;
        const ParticleEffect* burst = nullptr;
        const Canvas* canvas = nullptr;
    };
    static VisualSight sight_of(const Visual& visual, const Camera& camera, double time);
    void draw_visual(const Visual& visual, const Camera& camera, Painter& painter, double time);
    void draw_burst(const ParticleEffect& burst, const Camera& camera, Painter& painter);
    void draw_world_canvas(const Canvas& canvas, const Camera& camera, Painter& painter);

    ArtLibrary* art_;
    CanvasDrawer& canvases_;
    std::vector<Item> items_;
    int drawn_ = 0;
};

}  // namespace engine
