#pragma once
#include <span>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/VisualSight.h"

// The battlefield in perspective: the ground, the board's cells (lit when offered as
// a drop target), the enemies' zone, and arrows in flight.
class BoardArt {
public:
    // A band of the ground as drawn this frame: where it lies on the screen, and its colour.
    struct Stripe {
        std::vector<glm::vec2> outline;
        glm::vec4 color;
    };
    // Draws the ground and says where its stripes went.
    static void ground(const engine::VisualSight& sight, engine::Painter& painter, std::vector<Stripe>& drawn);
    // True when the ground is drawn opaque over the whole of `area` (canvas pixels).
    static bool ground_covers(const engine::VisualSight& sight, const engine::PaintRect& area);
    static void cell(const engine::VisualSight& sight, engine::Painter& painter);
    // Over the ground's stripes drawn this frame, the zone's wash is each stripe's colour
    // mixed with it, filled opaque: the software renderer then writes it instead of blending
    // a third of the screen. Without them, it is a translucent wash.
    static void enemy_zone(const engine::VisualSight& sight, engine::Painter& painter, std::span<const Stripe> ground);
    static void arrow(const engine::VisualSight& sight, engine::Painter& painter);
};
