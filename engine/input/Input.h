#pragma once
#include <deque>

#include <glm/vec2.hpp>

namespace engine {

// One thing the player did, in canvas coordinates (reference resolution, origin top left).
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, BackDown, BackUp };
    Kind kind;
    glm::vec2 position{0.0f};
};

// The input queue: back ends and the console push events; each frame applies them
// up to the first change that would repeat one already made this frame, so a press
// and a release pushed together land in two frames.
class Input {
public:
    void push(const InputEvent& event) { queue_.push_back(event); }
    void begin_frame();

    bool pointer_pressed() const { return pressed_; }    // went down this frame
    bool pointer_held() const { return held_; }
    bool pointer_released() const { return released_; }  // went up this frame
    glm::vec2 pointer_position() const { return position_; }
    bool back_released() const { return back_released_; }
    bool has_pending() const { return !queue_.empty(); }

private:
    std::deque<InputEvent> queue_;
    bool pressed_ = false, held_ = false, released_ = false;
    bool back_held_ = false, back_released_ = false;
    glm::vec2 position_{0.0f};
};

}  // namespace engine
