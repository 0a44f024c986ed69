/*
 * Files each component under its type's slot and remembers which slots have holes, so compaction
 * visits those lists alone.
 */
#include "engine/core/ComponentRegistry.h"

namespace engine {

void ComponentRegistry::add(Component& component, std::size_t slot) {
    if (slot >= lists_.size()) lists_.resize(slot + 1);
    component.type_slot_ = slot;
    component.registered_ = true;
    lists_[slot].insert(component);
}

void ComponentRegistry::remove(const Component& component) {
    if (!component.registered_ || component.type_slot_ >= lists_.size()) return;
    CreationOrderList<Component>& list = lists_[component.type_slot_];
    const bool had_holes = list.has_holes();
    list.erase(component);
    if (!had_holes && list.has_holes()) left_.push_back(component.type_slot_);
}

void ComponentRegistry::compact() {
    std::erase_if(left_, [this](std::size_t slot) {
        lists_[slot].compact();
        // A list may decline to compact, with under a quarter holes or mid-pass; its slot then
        // stays queued for next time.
        return !lists_[slot].has_holes();
    });
}

}  // namespace engine
