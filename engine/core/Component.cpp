/*
 * Ties components to the engine's registries, destroy queue and routines, and pairs the enable and
 * disable hooks. The live flag records which hook is due next.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() {
    // The engine may already be gone when a component dies, hence the null check.
    if (auto* engine = Engine::current_or_null()) engine->unregister_component(*this);
}

Transform& Component::transform() const { return owner_->transform; }

void Component::destroy() {
    // The flag keeps a component from being queued twice.
    if (destroying_) return;
    destroying_ = true;
    if (auto* engine = Engine::current_or_null()) engine->queue_destroy(*this);
}

Behaviour::~Behaviour() {
    if (auto* engine = Engine::current_or_null()) engine->unregister_behaviour(*this);
}

void Behaviour::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before awakening or under an inactive object only the wish is stored; no hook runs here.
    if (!awoken_ || !game_object().active_in_hierarchy()) return;
    if (enabled && !live_) {
        // Marked live before the hook, so an OnEnable that disables its own behaviour still gets
        // its OnDisable.
        set_live(true);
        OnEnable();
    } else if (!enabled && live_) {
        set_live(false);
        OnDisable();
    }
}

void Behaviour::set_live(bool live) {
    live_ = live;
    if (auto* engine = Engine::current_or_null()) engine->live_changed(*this);
}

bool Component::leaving() const { return is_destroying() || game_object().is_destroying(); }

bool Behaviour::is_active_and_enabled() const {
    return enabled_ && awoken_ && !is_destroying() && !game_object().is_destroying() &&
           game_object().active_in_hierarchy();
}

RoutineId Behaviour::start_routine(Routine routine) {
    // An id of 0 tells the caller that nothing was started.
    if (!game_object().active_in_hierarchy() || is_destroying()) return 0;  // an inactive object runs no routines
    return Engine::current().routines().start(*this, std::move(routine));
}

void Behaviour::stop_routine(RoutineId id) { Engine::current().routines().stop(id); }

void Behaviour::stop_all_routines() { Engine::current().routines().stop_owned_by(this); }

}  // namespace engine
