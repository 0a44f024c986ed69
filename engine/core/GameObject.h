#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Engine;

// A node of a scene tree: a name, an active flag, a transform and components.
// Children and components are owned by their object; roots by their scene.
class GameObject final : public Object {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    std::string name;
    int layer = 0;
    // The transform keeps a reference to this object and reads parent and children through it, so
    // a node must stay at one address; the tree holds its nodes by unique_ptr for that.
    Transform transform{*this};

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool active);

    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject& add_child(std::string child_name);
    // Moves this object under another parent (nullptr: a root of its scene).
    void set_parent(GameObject* new_parent, bool keep_world_position = true);
    // A descendant by "a/b/c" path of names, or nullptr.
    GameObject* find(std::string_view path) const;

    template <class T, class... Args>
    T& add_component(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            Behaviour& behaviour = *owned;
            behaviour.has_update_ = Behaviour::has_own_update<T>;
            behaviour.has_before_draw_ = Behaviour::has_own_before_draw<T>;
            behaviour.has_pause_ = Behaviour::has_own_pause<T>;
        }
        T& ref = *owned;
        attach(std::move(owned), ComponentRegistry::slot_of<T>());
        return ref;
    }
    template <class T>
    T* get_component() const {
        for (auto& c : components_) {
            if constexpr (std::is_final_v<T>) {
                // A final type is known by the number it was added under, without a cast checked at run time:
                // a strike asks each creature it meets for its Monster or Warrior.
                if (c->type_slot_ == ComponentRegistry::slot_of<T>() && !c->is_destroying()) return static_cast<T*>(c.get());
            } else if (auto* t = dynamic_cast<T*>(c.get()); t && !c->is_destroying()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->is_destroying()) out.push_back(t);
        return out;
    }
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy()) return nullptr;
        if (auto* t = get_component<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->get_component_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    void collect_components_in_children(std::vector<T*>& out, bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy()) return;
        for (auto* t : get_components<T>()) out.push_back(t);
        for (auto& child : children_) child->collect_components_in_children(out, include_inactive);
    }
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        collect_components_in_children(out, include_inactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Marks this object and its subtree for removal at the end of the frame.
    void destroy();
    bool is_destroying() const { return destroying_; }
    bool leaving() const override { return destroying_; }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;

    void attach(std::unique_ptr<Component> component, std::size_t type_slot);
    void propagate_activation(bool becoming_active);
    std::unique_ptr<GameObject> detach_from_parent();
    void move_to_scene(Scene* scene);  // this object and its subtree

    Scene* scene_;
    // Null for a root.
    GameObject* parent_ = nullptr;
    bool active_ = true;
    bool destroying_ = false;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Defined down here because the body needs the complete GameObject. A component can find itself
// this way if its type matches.
template <class T>
T* Component::get_component() const {
    return owner_->get_component<T>();
}

// A behaviour stops being steppable as soon as its object is marked, even when it is not marked
// itself.
inline bool Behaviour::steppable() const { return live_ && !is_destroying() && !game_object().is_destroying(); }

}  // namespace engine
