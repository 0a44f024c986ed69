#pragma once
#include <atomic>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/CreationOrderList.h"

namespace engine {

// Every component of the loaded scenes under its own type, in creation order, so that
// finding the colliders or the camera reads one short list instead of walking every
// object of the scene trees.
class ComponentRegistry {
public:
    // A small number of its own for each component type, handed out on first use.
    template <class T>
    static std::size_t slot_of() {
        static const std::size_t slot = next_slot_.fetch_add(1);
        return slot;
    }

    void add(Component& component, std::size_t slot);
    void remove(const Component& component);
    // A behaviour became live (OnEnable has run) or stopped being live.
    void set_live(Behaviour& behaviour, bool live);

    // The components made as exactly this type. A type someone derives from would hide
    // its subclasses here, so only final types are looked up this way.
    template <class T>
    CreationOrderList<Component>* list_of() {
        static_assert(std::is_final_v<T>, "components are registered under their own type");
        const std::size_t slot = slot_of<T>();
        return slot < all_.lists.size() ? &all_.lists[slot] : nullptr;
    }
    // The live behaviours among them: the few health bars shown, not the hundreds kept hidden.
    template <class T>
    CreationOrderList<Component>* live_list_of() {
        static_assert(std::is_final_v<T> && std::is_base_of_v<Behaviour, T>, "live behaviours are listed under their own type");
        const std::size_t slot = slot_of<T>();
        return slot < live_.lists.size() ? &live_.lists[slot] : nullptr;
    }

    // Closes the holes that components which went away left, once no pass is running.
    void compact();

private:
    struct Listed {
        std::vector<CreationOrderList<Component>> lists;  // by type slot
        std::vector<std::size_t> left;                     // slots with holes to close
        void erase(const Component& component);
        void compact();
    };
    static inline std::atomic<std::size_t> next_slot_{0};
    Listed all_;
    Listed live_;
};

}  // namespace engine
