#pragma once
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/sdl/Letterbox.h"

namespace engine::sdl {

// Turns what the window reports into the game's input: the left mouse button and
// the first finger down are the one pointer, Escape and the phone's back key are
// the back key, and positions go from window points through the letterbox to
// canvas pixels. Plain values in, so it reads and tests without a window.
class SdlInputMapper {
public:
    enum class Phase { Down, Move, Up };

    // `window` in the points mouse events use; `output` in the pixels drawn (larger on high-DPI screens).
    void set_window(glm::vec2 window, glm::vec2 output);
    glm::vec2 to_canvas(glm::vec2 window_point) const;

    std::optional<InputEvent> mouse(Phase phase, glm::vec2 window_point, bool left_button = true);
    // `normalized`: 0..1 across the window, as touch events come.
    std::optional<InputEvent> finger(Phase phase, std::int64_t finger_id, glm::vec2 normalized);
    std::optional<InputEvent> key(bool down, bool repeat, std::int32_t sdl_keycode);

    static bool is_back_key(std::int32_t sdl_keycode);

private:
    glm::vec2 window_{1080.0f, 1920.0f};
    glm::vec2 output_{1080.0f, 1920.0f};
    Letterbox letterbox_{{1080.0f, 1920.0f}, {1080.0f, 1920.0f}};
    std::optional<std::int64_t> primary_finger_;
};

}  // namespace engine::sdl
