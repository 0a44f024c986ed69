/*
 * Adds roots to a scene and looks objects up by path, matching the first name here and leaving the
 * rest to GameObject::find.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::create(std::string object_name) {
    roots_.push_back(std::make_unique<GameObject>(std::move(object_name), this));
    return *roots_.back();
}

GameObject* Scene::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->is_destroying() || root->name != head) continue;
        if (slash == std::string_view::npos) return root.get();
        // Names may repeat: if the rest of the path fails under one root, the next root of that
        // name is tried.
        if (auto* found = root->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
