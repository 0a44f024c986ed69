#pragma once
#include <glm/glm.hpp>

#include "engine/render/Painter.h"

// A contact sheet of the game's art: every monster and warrior level side by side,
// both families in each pose, and the icons. Artists and reviewers look at this.
class CreatureGallery {
public:
    static glm::ivec2 size();
    static glm::vec4 background() { return {0.93f, 0.96f, 0.9f, 1.0f}; }
    // Draws the sheet in canvas pixels from (0, 0) to size(); `time` picks the frame of the motions.
    static void draw(engine::Painter& painter, double time = 0.0);
};
