/*
 * Computes a window's size and position from plain numbers, reserving room for the frame before it
 * scales and centres.
 */
#include "engine/sdl/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

WindowPlacement WindowPlacement::fit(glm::ivec2 wanted, glm::ivec2 usable_corner, glm::ivec2 usable_size, int frame_top,
                                     int frame_side) {
    const glm::ivec2 frame(2 * frame_side, frame_top + frame_side);
    const glm::ivec2 room = glm::max(usable_size - frame, glm::ivec2(1));
    wanted = glm::max(wanted, glm::ivec2(1));
    // With 1920x1080 usable, a top of 30 and sides of 5, room is 1910x1045; 3820x2000 scales by
    // 0.5 to 1910x1000, placed at (5, 52) from the corner.
    const double scale = std::min({1.0, static_cast<double>(room.x) / wanted.x, static_cast<double>(room.y) / wanted.y});
    WindowPlacement p;
    p.size = glm::max(glm::ivec2(static_cast<int>(std::floor(wanted.x * scale)), static_cast<int>(std::floor(wanted.y * scale))),
                      glm::ivec2(1));
    const glm::ivec2 outer = p.size + frame;
    p.position = usable_corner + glm::max((usable_size - outer) / 2, glm::ivec2(0)) + glm::ivec2(frame_side, frame_top);
    return p;
}

}  // namespace engine::sdl
