/*
 * Converts mouse, touch and key reports into input events, or into nothing when the game should
 * not see them. set_window fixes the sizes and the letterbox that both pointer paths use through
 * to_canvas. Apart from those sizes, the only state kept is which finger is the pointer.
 */
#include "engine/sdl/SdlInputMapper.h"

#include <SDL.h>

namespace engine::sdl {

namespace {
constexpr glm::vec2 kCanvas{1080.0f, 1920.0f};

InputEvent::Kind pointer_kind(SdlInputMapper::Phase phase) {
    switch (phase) {
        case SdlInputMapper::Phase::Down: return InputEvent::Kind::PointerDown;
        case SdlInputMapper::Phase::Up: return InputEvent::Kind::PointerUp;
        case SdlInputMapper::Phase::Move: break;
    }
    return InputEvent::Kind::PointerMove;
}
}  // namespace

void SdlInputMapper::set_window(glm::vec2 window, glm::vec2 output) {
    // At least one point per side, so to_canvas never divides by zero when a window reports no
    // size.
    window_ = glm::max(window, glm::vec2(1.0f));
    output_ = glm::max(output, glm::vec2(1.0f));
    letterbox_ = Letterbox(kCanvas, output_);
}

glm::vec2 SdlInputMapper::to_canvas(glm::vec2 window_point) const {
    // Points become output pixels first. With a 540 x 960 window drawn at 1080 x 1920, the point
    // (270, 480) becomes pixel (540, 960), which is the same canvas position at scale 1.
    return letterbox_.to_canvas(window_point * (output_ / window_));
}

std::optional<InputEvent> SdlInputMapper::mouse(Phase phase, glm::vec2 window_point, bool left_button) {
    // Moves pass whatever the button, so the pointer is also followed while nothing is pressed.
    if (phase != Phase::Move && !left_button) return std::nullopt;
    return InputEvent{pointer_kind(phase), to_canvas(window_point)};
}

std::optional<InputEvent> SdlInputMapper::finger(Phase phase, std::int64_t finger_id, glm::vec2 normalized) {
    // Only the first finger down drives the pointer, until it lifts.
    if (phase == Phase::Down) {
        if (primary_finger_) return std::nullopt;
        primary_finger_ = finger_id;
    } else if (primary_finger_ != finger_id) {
        // With no finger tracked the optional is empty and differs from every id, so stray moves
        // and lifts end here too.
        return std::nullopt;
    }
    // Released only after the check above, so the lift itself is still reported and the next
    // finger down can take over.
    if (phase == Phase::Up) primary_finger_.reset();
    return InputEvent{pointer_kind(phase), to_canvas(normalized * window_)};
}

std::optional<InputEvent> SdlInputMapper::key(bool down, bool repeat, std::int32_t sdl_keycode) {
    if (repeat || !is_back_key(sdl_keycode)) return std::nullopt;
    return InputEvent{down ? InputEvent::Kind::BackDown : InputEvent::Kind::BackUp};
}

bool SdlInputMapper::is_back_key(std::int32_t sdl_keycode) { return sdl_keycode == SDLK_ESCAPE || sdl_keycode == SDLK_AC_BACK; }

}  // namespace engine::sdl
