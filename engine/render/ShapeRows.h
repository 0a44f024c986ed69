#pragma once
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Painter.h"

namespace engine {

// A run of pixels in one row of a filled shape, every pixel covered by the same share.
struct PixelRun {
    int y = 0;
    int x0 = 0, x1 = 0;  // pixels x0 .. x1 - 1
    float coverage = 1.0f;
};

// The pixels a simple outline (convex or not, either winding) covers, row by row, within
// `clip`: the inside as whole runs, the rim as pixels partly covered (four samples down
// each row, exact across it), so a painter can fill a shape in one pass with a smooth edge.
void shape_rows(std::span<const glm::vec2> outline, const PaintRect& clip, std::vector<PixelRun>& runs);

}  // namespace engine
