/*
 * Drives the frame in a fixed order and decides when a behaviour hears Awake, OnEnable, Start, its
 * steps, OnDisable and OnDestroy. A component gets its creation order in register_component;
 * wake() then makes an active, enabled behaviour live, or holds it back until the outermost
 * instantiate() ends. Each change of live state reaches live_changed, which keeps the lists that
 * step() passes over. Destruction is queued and carried out by process_destroyed near the end of
 * the frame, while a scene swap tears the old scene down at once.
 */
#include "engine/core/Engine.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/RenderBackend.h"
#include "engine/settings/SettingsStore.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr int kPersistentSceneIndex = -1;
}  // namespace

Engine::Engine(std::unique_ptr<SettingsStore> settings)
    : tweens_(std::make_unique<TweenManager>()),
      settings_(std::move(settings)),
      active_(std::make_unique<Scene>("", kPersistentSceneIndex - 1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", kPersistentSceneIndex)) {
    if (g_current) throw std::logic_error("only one Engine may exist at a time");
    g_current = this;
}

Engine::~Engine() {
    // Scenes go first, while the engine's services are still there for OnDestroy.
    for (auto* scene : {active_.get(), persistent_.get()})
        for (auto& root : scene->roots_) tear_down(*root);
    // Both scenes are torn down before either is freed, so an OnDestroy can still reach objects of
    // the other. g_current is cleared last, as objects look the engine up through it.
    active_.reset();
    persistent_.reset();
    tweens_.reset();
    if (settings_) settings_->flush();
    g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no Engine exists");
    return *g_current;
}

Engine* Engine::current_or_null() { return g_current; }

void Engine::set_renderer(std::unique_ptr<RenderBackend> renderer) { renderer_ = std::move(renderer); }

// ---------------------------------------------------------------- scenes

void Engine::register_scene(int build_index, std::string name, SceneBuilder build) {
    std::erase_if(scenes_, [&](const SceneEntry& e) { return e.build_index == build_index; });
    scenes_.push_back(SceneEntry{build_index, std::move(name), std::move(build)});
}

// The pointer leads into scenes_, so it holds only until the next register_scene.
const Engine::SceneEntry* Engine::scene_entry(int build_index) const {
    for (auto& e : scenes_)
        if (e.build_index == build_index) return &e;
    return nullptr;
}

std::optional<int> Engine::build_index_of(std::string_view name) const {
    for (auto& e : scenes_)
        if (e.name == name) return e.build_index;
    return std::nullopt;
}

std::shared_ptr<SceneLoad> Engine::load_scene_async(int build_index) {
    auto load = std::make_shared<SceneLoad>();
    load->build_index = build_index;
    // An unknown index leaves a load already pending in place, and is_done of the returned load
    // stays false.
    if (!scene_entry(build_index)) {
        spdlog::error("no scene with build index {}", build_index);
        return load;
    }
    pending_load_ = load;  // a later request replaces an earlier one not yet swapped in
    return load;
}

std::shared_ptr<SceneLoad> Engine::load_scene_async(std::string_view name) {
    if (auto index = build_index_of(name)) return load_scene_async(*index);
    spdlog::error("no scene named '{}'", name);
    return std::make_shared<SceneLoad>();
}

void Engine::load_scene_now(int build_index) {
    const SceneEntry* entry = scene_entry(build_index);
    if (!entry) {
        spdlog::error("no scene with build index {}", build_index);
        return;
    }
    swap_scene(*entry);
    compact_lists();
}

void Engine::swap_scene(const SceneEntry& entry) {
    // The whole tree hears OnDisable and OnDestroy while it still stands; only then is it freed.
    for (auto& root : active_->roots_) tear_down(*root);
    active_.reset();  // the old scene's objects are destroyed here; handles to them read empty
    active_ = std::make_unique<Scene>(entry.name, entry.build_index);
    instantiate([&] { entry.build(*active_); });
    ++scenes_loaded_;
    settings_->checkpoint();  // a scene load is a good moment to ask; the store folds its journal in off the frame
}

void Engine::dont_destroy_on_load(GameObject& root) {
    if (root.parent() || root.scene() == persistent_.get()) return;  // only roots move
    auto& roots = root.scene()->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &root; });
    if (it == roots.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    owned->move_to_scene(persistent_.get());
    persistent_->roots_.push_back(std::move(owned));
}

void Engine::instantiate(const std::function<void()>& build) {
    // Builds nest: an inner build going from depth 2 back to 1 wakes nothing, and the outermost
    // wakes all that were collected. The list is moved out first because an Awake may build
    // objects itself and fill waiting_for_build_ again.
    ++build_depth_;
    build();
    if (--build_depth_ > 0) return;
    auto waiting = std::move(waiting_for_build_);
    waiting_for_build_.clear();
    for (auto& b : waiting)
        if (b) wake(*b);
}

Engine::CreationOrders Engine::reserve_creation_orders(std::uint64_t count) {
    // With the next number at 10, a count of 3 returns next 10 and end 13, and new components go
    // on from 13.
    const CreationOrders run{next_creation_order_, next_creation_order_ + count};
    next_creation_order_ = run.end;
    return run;
}

void Engine::instantiate_in(CreationOrders orders, const std::function<void()>& build) {
    struct Restore {
        CreationOrders& reserved;
        CreationOrders outer;
        ~Restore() { reserved = outer; }
    } restore{reserved_, reserved_};
    // The run is a copy, so the caller's own does not advance and must not be used twice: two
    // behaviours with one order would compete for one list entry. Restore brings back the outer
    // run even when the build throws.
    reserved_ = orders;
    instantiate(build);
}

// ---------------------------------------------------------------- behaviours

void Engine::register_component(Component& c, std::size_t type_slot) {
    // Numbered first, because the lists place entries by this order and wake() may insert the
    // behaviour at once.
    c.creation_order_ = reserved_.next < reserved_.end ? reserved_.next++ : next_creation_order_++;
    components_.add(c, type_slot);
    if (auto* b = c.as_behaviour()) wake(*b);
}

void Engine::unregister_component(const Component& c) { components_.remove(c); }

void Engine::unregister_behaviour(Behaviour& b) {
    for (auto* list : {&updating_, &settling_, &pausing_, &unstarted_}) list->erase(b);
    routines_.stop_owned_by(&b);
}

void Engine::live_changed(Behaviour& b) {
    const auto follow = [&b](CreationOrderList<Behaviour>& list, bool belongs) {
        if (belongs)
            list.insert(b);
        else
            list.erase(b);
    };
    // Membership is worked out afresh from the flags, since insert and erase tolerate repeats.
    // Going live for the first time puts a behaviour with its own Update into updating_ and
    // unstarted_; switched off and on after Start, it returns to updating_ only.
    follow(updating_, b.live_ && b.has_update_);
    follow(settling_, b.live_ && b.has_before_draw_);
    follow(pausing_, b.live_ && b.has_pause_);
    follow(unstarted_, b.live_ && !b.started_);
    components_.set_live(b, b.live_);
}

void Engine::compact_lists() {
    for (auto* list : {&updating_, &settling_, &pausing_, &unstarted_}) list->compact();
    components_.compact();
}

void Engine::wake(Behaviour& b) {
    if (build_depth_ > 0) {
        waiting_for_build_.emplace_back(&b);
        return;
    }
    if (b.is_destroying() || !b.game_object().active_in_hierarchy()) return;
    // Each flag is set before its call, so a nested wake() does not repeat Awake or OnEnable.
    // Awake may destroy or deactivate its object, hence the second check. A disabled behaviour
    // still gets Awake, but no OnEnable.
    if (!b.awoken_) {
        b.awoken_ = true;
        b.Awake();
        if (b.is_destroying() || !b.game_object().active_in_hierarchy()) return;
    }
    if (b.enabled_ && !b.live_) {
        b.set_live(true);
        b.OnEnable();
    }
}

// ---------------------------------------------------------------- the frame

void Engine::step(double game_seconds, double real_seconds) {
    in_frame_ = true;
    time_.advance(game_seconds, real_seconds);
    clock_.advance(real_seconds);
    settings_->begin_frame();
    dispatcher_.run_pending();
    input_.begin_frame();
    // Posted actions have run by now, so a load requested by one is swapped in this frame, while
    // one requested in an Update waits for the next. Moving the request out first keeps one made
    // during the swap pending.
    if (pending_load_) {
        auto load = std::move(pending_load_);
        if (const SceneEntry* entry = scene_entry(load->build_index)) swap_scene(*entry);
        load->is_done = true;
    }
    run_updates();
    routines_.resume_due(false);
    tweens_->update(time_.delta_time(), time_.unscaled_delta_time());
    prepare_draw();
    if (renderer_) renderer_->render(*this);
    routines_.resume_due(true);
    // An object destroyed in an Update stays in its tree until here, though steppable() already
    // keeps its behaviours from further steps.
    process_destroyed();
    settings_->end_frame();  // one frame, one transaction: a purchase changes coins, price and board together
    in_frame_ = false;
}

void Engine::set_application_paused(bool paused) {
    if (paused == application_paused_) return;
    application_paused_ = paused;
    pausing_.for_each(next_creation_order_, [paused](Behaviour& b) {
        if (b.steppable()) b.OnApplicationPause(paused);
    });
}

void Engine::start_pending() {
    // The bound is read once: if it is 50, a behaviour that a Start creates as number 50 waits for
    // the next call. started_ is set before Start runs, so a Start that switches its behaviour off
    // and on does not list it again.
    unstarted_.for_each(next_creation_order_, [this](Behaviour& b) {
        if (b.started_ || !b.steppable()) return;
        b.started_ = true;
        unstarted_.erase(b);
        b.Start();
    });
}

void Engine::run_updates() {
    start_pending();
    step_started(updating_, &Behaviour::Update);
}

void Engine::step_started(CreationOrderList<Behaviour>& list, void (Behaviour::*step)()) {
    list.for_each(next_creation_order_, [step](Behaviour& b) {
        // A behaviour switched on during the pass may lie ahead in the list without having had its
        // Start.
        if (b.started_ && b.steppable()) (b.*step)();
    });
}

// A panel shown by this frame's press is drawn whole: what it built has started and its
// layouts have run, so no frame shows it half made.
void Engine::prepare_draw() {
    start_pending();
    step_started(settling_, &Behaviour::BeforeDraw);
}

void Engine::queue_destroy(GameObject& o) { destroy_objects_.emplace_back(&o); }
void Engine::queue_destroy(Component& c) { destroy_components_.emplace_back(&c); }

void Engine::tear_down(Behaviour& b) {
    // A behaviour can be reached twice, by itself and through its object. Stopping routines last
    // also catches those started in OnDisable or OnDestroy.
    if (b.torn_down_) return;
    b.torn_down_ = true;
    if (b.live_) {
        b.set_live(false);
        b.OnDisable();
    }
    if (b.awoken_) b.OnDestroy();
    routines_.stop_owned_by(&b);
}

void Engine::tear_down(GameObject& o) {
    // Indexed, because these callbacks may add components or children and so move the vector's
    // storage.
    for (std::size_t i = 0; i < o.components_.size(); ++i)
        if (auto* b = o.components_[i]->as_behaviour()) tear_down(*b);
    for (std::size_t i = 0; i < o.children_.size(); ++i) tear_down(*o.children_[i]);
}

void Engine::process_destroyed() {
    // OnDestroy may destroy more: keep going until nothing is queued.
    while (!destroy_objects_.empty() || !destroy_components_.empty()) {
        auto components = std::move(destroy_components_);
        destroy_components_.clear();
        for (auto& handle : components) {
            Component* c = handle.get();
            if (!c) continue;
            if (auto* b = c->as_behaviour()) tear_down(*b);
            auto& list = c->owner_->components_;
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(destroy_objects_);
        destroy_objects_.clear();
        // All queued objects are torn down before one is freed, so their OnDestroy calls can still
        // reach each other. In the second loop, a child freed along with its parent has an empty
        // handle.
        for (auto& handle : objects)
            if (GameObject* o = handle.get()) tear_down(*o);
        for (auto& handle : objects)
            if (GameObject* o = handle.get()) o->detach_from_parent();  // the returned owner frees it
    }
    compact_lists();
}

}  // namespace engine
