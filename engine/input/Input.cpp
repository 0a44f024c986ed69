/*
 * Applies queued events to the pointer and back button state, once per frame. The held flags carry
 * over from frame to frame, while the pressed and released flags are cleared first and describe
 * this frame alone. Events that do not fit stay queued in order.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::begin_frame() {
    pressed_ = released_ = back_released_ = false;
    bool pointer_changed = false, back_changed = false;
    while (!queue_.empty()) {
        const InputEvent& e = queue_.front();
        const bool pointer_edge = e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerUp;
        const bool back_edge = e.kind == InputEvent::Kind::BackDown || e.kind == InputEvent::Kind::BackUp;
        // Stopping, rather than skipping the event, keeps the order: with Down, Move, Up queued,
        // one frame takes Down and the next takes Move and Up. Pointer and back button are counted
        // apart, so each may change once in the same frame.
        if ((pointer_edge && pointer_changed) || (back_edge && back_changed)) break;
        // A move after this frame's edge belongs to the next frame, so the edge keeps its position.
        if (e.kind == InputEvent::Kind::PointerMove && pointer_changed) break;
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                // A second Down while held is no new press, yet it moves the pointer and uses up
                // this frame's change.
                if (!held_) pressed_ = true;
                held_ = true;
                position_ = e.position;
                pointer_changed = true;
                break;
            case InputEvent::Kind::PointerUp:
                if (held_) released_ = true;
                held_ = false;
                position_ = e.position;
                pointer_changed = true;
                break;
            case InputEvent::Kind::PointerMove: position_ = e.position; break;
            case InputEvent::Kind::BackDown:
                back_held_ = true;
                back_changed = true;
                break;
            case InputEvent::Kind::BackUp:
                if (back_held_) back_released_ = true;
                back_held_ = false;
                back_changed = true;
                break;
        }
        // Popped last, because e refers to the front element.
        queue_.pop_front();
    }
}

}  // namespace engine
