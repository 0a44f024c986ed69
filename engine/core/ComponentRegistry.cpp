/*
 * Keeps components in lists by type slot, one set for all that are registered and one for live
 * behaviours. An erase may leave holes in a list, whose slot then stays queued until compact()
 * closes them.
 */
#include "engine/core/ComponentRegistry.h"

namespace engine {

void ComponentRegistry::add(Component& component, std::size_t slot) {
    // Both grow together here, so that no later call resizes a list a pass may be walking.
    if (slot >= all_.lists.size()) {
        all_.lists.resize(slot + 1);
        live_.lists.resize(slot + 1);
    }
    component.type_slot_ = slot;
    component.registered_ = true;
    all_.lists[slot].insert(component);
}

void ComponentRegistry::remove(const Component& component) {
    // An unregistered component has slot 0 by default, so the slot alone cannot tell it from a
    // member of list 0.
    if (!component.registered_ || component.type_slot_ >= all_.lists.size()) return;
    all_.erase(component);
    live_.erase(component);
}

void ComponentRegistry::set_live(Behaviour& behaviour, bool live) {
    if (!behaviour.registered_ || behaviour.type_slot_ >= live_.lists.size()) return;
    if (live)
        live_.lists[behaviour.type_slot_].insert(behaviour);
    else
        live_.erase(behaviour);
}

void ComponentRegistry::compact() {
    all_.compact();
    live_.compact();
}

void ComponentRegistry::Listed::erase(const Component& component) {
    CreationOrderList<Component>& list = lists[component.type_slot_];
    const bool had_holes = list.has_holes();
    list.erase(component);
    // Queued on the first hole only, so two holes made in slot 3 list it once.
    if (!had_holes && list.has_holes()) left.push_back(component.type_slot_);
}

void ComponentRegistry::Listed::compact() {
    std::erase_if(left, [this](std::size_t slot) {
        lists[slot].compact();
        // A list that still has holes stays queued for the next call.
        return !lists[slot].has_holes();
    });
}

}  // namespace engine
