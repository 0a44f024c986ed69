#pragma once
#include <glm/glm.hpp>

namespace engine::sdl {

// Where a new window goes on the desktop: the size asked for when it fits the usable part
// of the screen (without panels and docks) with its title bar, else scaled down keeping its
// shape until it does; centred there, never partly off-screen.
struct WindowPlacement {
    glm::ivec2 position{0};  // of the window's inside, as SDL places it
    glm::ivec2 size{0};

    // `usable`: the usable area's corner and size; `frame_top`: the title bar's height above
    // the window's inside, `frame_side`: the border's width on each other side.
    static WindowPlacement fit(glm::ivec2 wanted, glm::ivec2 usable_corner, glm::ivec2 usable_size, int frame_top,
                               int frame_side);
};

}  // namespace engine::sdl
