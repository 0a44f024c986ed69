/*
 * Flips a two-faced button; state and faces are updated before listeners run, so they see the new
 * value.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::set_is_on(bool on, bool notify) {
    const bool changed = on != on_;
    on_ = on;
    // Runs even when the state is unchanged.
    show_faces();
    if (changed && notify) on_value_changed.invoke(on_);
}

void Toggle::clicked() {
    set_is_on(!on_);
    Button::clicked();
}

void Toggle::show_faces() {
    if (auto* face = on_face.get()) face->set_active(on_);
    if (auto* face = off_face.get()) face->set_active(!on_);
}

}  // namespace engine
