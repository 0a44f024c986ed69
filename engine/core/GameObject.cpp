/*
 * Keeps a scene tree consistent while its nodes are switched on and off, moved, extended and
 * destroyed. Taking an object out with detach_from_parent hands its ownership to the caller, who
 * links it elsewhere or lets it be freed. A change of effective activity runs down the subtree,
 * waking behaviours or taking them out of service, while destroy() only marks and queues, leaving
 * the removal to the engine.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string object_name, Scene* scene) : name(std::move(object_name)), scene_(scene) {}

GameObject::~GameObject() {
    // Children first, then own components, so nothing outlives what it hangs under.
    children_.clear();
    components_.clear();
}

bool GameObject::active_in_hierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::set_active(bool active) {
    if (active_ == active) return;
    // The effective state is compared before and after: under an inactive parent both are false,
    // and no behaviour hears of the change.
    const bool was = active_in_hierarchy();
    active_ = active;
    if (was != active_in_hierarchy()) propagate_activation(!was);
}

void GameObject::propagate_activation(bool becoming_active) {
    Engine* engine = Engine::current_or_null();
    // Indexed, because Awake, OnEnable or OnDisable may add components and move the vector's
    // storage.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* b = components_[i]->as_behaviour();
        if (!b || b->is_destroying()) continue;
        if (becoming_active) {
            if (engine) engine->wake(*b);
        } else {
            if (b->live_) {
                b->set_live(false);
                b->OnDisable();
            }
            if (engine) engine->routines().stop_owned_by(b);
        }
    }
    // A child switched off by its own flag is inactive before and after, so its subtree is
    // skipped.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_) children_[i]->propagate_activation(becoming_active);
}

GameObject& GameObject::add_child(std::string child_name) {
    children_.push_back(std::make_unique<GameObject>(std::move(child_name), scene_));
    children_.back()->parent_ = this;
    return *children_.back();
}

std::unique_ptr<GameObject> GameObject::detach_from_parent() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}


void GameObject::set_parent(GameObject* new_parent, bool keep_world_position) {
    if (new_parent == parent_) return;
    // Activity and world pose depend on the parent chain, so they are read before the object
    // leaves it.
    const bool was_active = active_in_hierarchy();
    const glm::vec3 world_pos = transform.position();
    const glm::quat world_rot = transform.rotation();
    std::unique_ptr<GameObject> self = detach_from_parent();
    Scene* target_scene = new_parent ? new_parent->scene_ : scene_;
    parent_ = new_parent;
    if (new_parent)
        new_parent->children_.push_back(std::move(self));
    else
        target_scene->roots_.push_back(std::move(self));
    if (target_scene != scene_) move_to_scene(target_scene);
    transform.mark_moved();
    if (keep_world_position) {
        transform.set_position(world_pos);
        transform.set_rotation(world_rot);
    }
    if (was_active != active_in_hierarchy()) propagate_activation(!was_active);
}

void GameObject::move_to_scene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->move_to_scene(scene);
}

GameObject* GameObject::find(std::string_view path) const {
    const auto slash = path.find('/');
    // For "a/b" the head is "a", and "b" is then sought under each child named "a", so a dead end
    // under one does not hide a match under a later namesake.
    const std::string_view head = path.substr(0, slash);
    for (auto& child : children_) {
        if (child->destroying_ || child->name != head) continue;
        if (slash == std::string_view::npos) return child.get();
        if (auto* found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component, std::size_t type_slot) {
    component->owner_ = this;
    component->type_slot_ = type_slot;  // also without an engine to register with: get_component reads it
    // The reference is taken before the move empties the pointer. Registering comes last because
    // it may run Awake at once, which can already use the owner and find this component on it.
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (auto* engine = Engine::current_or_null()) engine->register_component(ref, type_slot);
}

void GameObject::destroy() {
    if (destroying_) return;
    struct Mark {
        static void run(GameObject& o) {
            o.destroying_ = true;
            for (auto& c : o.children_) run(*c);
        }
    };
    // The whole subtree is marked at once, but only its top is queued, since the children are
    // freed with it.
    Mark::run(*this);
    if (auto* engine = Engine::current_or_null()) engine->queue_destroy(*this);
}

}  // namespace engine
