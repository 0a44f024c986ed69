#pragma once
#include "engine/render/Painter.h"
#include "engine/render/VisualSight.h"

// The battlefield in perspective: the ground, the board's cells (lit when offered as
// a drop target), the enemies' zone, and arrows in flight.
class BoardArt {
public:
    static void ground(const engine::VisualSight& sight, engine::Painter& painter);
    static void cell(const engine::VisualSight& sight, engine::Painter& painter);
    static void enemy_zone(const engine::VisualSight& sight, engine::Painter& painter);
    static void arrow(const engine::VisualSight& sight, engine::Painter& painter);
};
