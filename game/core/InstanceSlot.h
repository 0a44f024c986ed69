#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The static `Instance` fields keep the game's names; filling and clearing them is
// written once here.
namespace instance_slot {

// `self` becomes the instance; a later object replaces an earlier one.
template <class T, class Self>
void claim(engine::Handle<T>& slot, Self& self) {
    slot = &self;
}

// Clears the slot only while it still holds `self`, so a newer instance stays.
template <class T, class Self>
void release(engine::Handle<T>& slot, const Self& self) {
    if (slot.get() == &self) slot.reset();
}

// For objects that live for the whole run: the first one becomes the instance and is
// kept across scene loads; a later copy (a scene load brings one) removes its object.
// Returns false for such a copy.
template <class T, class Self>
bool claim_long_lived(engine::Handle<T>& slot, Self& self) {
    if (const T* existing = slot.get(); existing && existing != &self) {
        self.game_object().destroy();
        return false;
    }
    claim(slot, self);
    engine::Engine::current().dont_destroy_on_load(self.game_object());
    return true;
}

}  // namespace instance_slot
