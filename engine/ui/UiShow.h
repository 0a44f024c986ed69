#pragma once
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace engine {

// Shows or hides a wired object, or the object a wired component sits on; an empty
// handle (a scene that left the field out) does nothing.
template <class T>
void set_shown(const Handle<T>& target, bool shown) {
    if (!target) return;
    if constexpr (std::is_same_v<T, GameObject>)
        target->set_active(shown);
    else
        target->game_object().set_active(shown);
}

template <class T>
bool is_shown(const Handle<T>& target) {
    if (!target) return false;
    if constexpr (std::is_same_v<T, GameObject>)
        return target->active_in_hierarchy();
    else
        return target->game_object().active_in_hierarchy();
}

inline void set_text(const Handle<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace engine
