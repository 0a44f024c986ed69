/*
 * Owns the root objects of one tree and answers searches over them. Roots marked for removal are
 * left out of the path lookup and of both type searches, though roots() still lists them while
 * they are held. The type searches take the roots in order and hand each to the recursive lookups
 * of GameObject.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// A tree of game objects loaded and unloaded together.
class Scene {
public:
    Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int build_index() const { return build_index_; }

    GameObject& create(std::string object_name);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // A root by name, or a descendant by "root/child/..." path.
    GameObject* find(std::string_view path) const;

    template <class T>
    T* find_object_of_type(bool include_inactive = false) const {
        // Goes depth first within a root before trying the next, so which of several matches is
        // returned depends on their place in the tree.
        for (auto& root : roots_)
            if (!root->is_destroying())
                if (auto* t = root->get_component_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
        std::vector<T*> out;
        for (auto& root : roots_)
            if (!root->is_destroying()) root->collect_components_in_children(out, include_inactive);
        return out;
    }

private:
    friend class GameObject;
    friend class Engine;
    std::string name_;
    int build_index_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
