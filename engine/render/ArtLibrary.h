#pragma once
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Painter.h"
#include "engine/render/VisualSight.h"

namespace engine {

// The game's drawings, looked up by a visual's kind and by icon name. The renderer
// owns the painter and the order; the library only draws.
class ArtLibrary {
public:
    virtual ~ArtLibrary() = default;
    // Drawings lying flat on the ground are drawn before anything upright, whatever the
    // distance, in layers (the field under the board's cells); negative: upright.
    virtual int flat_layer(const Visual& visual) const = 0;
    // False when the kind is unknown; the renderer then draws a plain marker.
    virtual bool draw_visual(const VisualSight& sight, Painter& painter) = 0;
    // True when the visual's drawing is opaque all over `area` (canvas pixels), so that
    // nothing under it shows there: a field that fills the screen needs no clear first.
    virtual bool covers(const VisualSight& sight, const PaintRect& area) const {
        (void)sight;
        (void)area;
        return false;
    }
    // Drawn once the whole world is, before the screen canvases: marks that must stay
    // readable over everything in the world (a creature's level), gathered while drawing.
    virtual void draw_world_overlay(Painter& painter) { (void)painter; }
    // False when the icon is unknown.
    virtual bool draw_icon(std::string_view name, const PaintRect& box, const glm::vec4& tint, Painter& painter) = 0;
};

}  // namespace engine
