#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/clock/WallClock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CreationOrderList.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Reachability.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class SettingsStore;
class TweenManager;
class RenderBackend;

// A scene load started in the background: the swap happens at the start of a later frame.
struct SceneLoad {
    int build_index = -1;
    bool is_done = false;
};

using SceneBuilder = std::function<void(Scene&)>;

// The frame loop and the owner of everything the game runs on. One exists at a time;
// game code reaches it through Engine::current().
class Engine {
public:
    explicit Engine(std::unique_ptr<SettingsStore> settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* current_or_null();

    // --- scenes
    void register_scene(int build_index, std::string name, SceneBuilder build);
    std::shared_ptr<SceneLoad> load_scene_async(int build_index);
    std::shared_ptr<SceneLoad> load_scene_async(std::string_view name);
    // Builds a scene at once (start-up and tests); replaces the active scene.
    void load_scene_now(int build_index);
    Scene& active_scene() { return *active_; }
    Scene& persistent_scene() { return *persistent_; }
    std::optional<int> build_index_of(std::string_view name) const;
    // How many scenes have been loaded so far: a renderer tells a scene's first frame by it.
    std::uint64_t scenes_loaded() const { return scenes_loaded_; }
    // Moves a root object into the scene that survives loads.
    void dont_destroy_on_load(GameObject& root);
    template <class T>
    T* find_object_of_type(bool include_inactive = false) const {
        if (auto* t = active_->find_object_of_type<T>(include_inactive)) return t;
        return persistent_->find_object_of_type<T>(include_inactive);
    }
    template <class T>
    std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
        auto out = active_->find_objects_of_type<T>(include_inactive);
        for (auto* t : persistent_->find_objects_of_type<T>(include_inactive)) out.push_back(t);
        return out;
    }
    // Every component made as exactly the type T (a final type), in creation order, active
    // or not: read from the registry, without walking the scene trees.
    template <class T, class Visit>
    void for_each_component_of_type(Visit visit) {
        if (auto* list = components_.list_of<T>())
            list->for_each(CreationOrderList<Component>::everything, [&](Component& c) { visit(static_cast<T&>(c)); });
    }
    // Every live behaviour (awake, enabled, on an active object) made as exactly the type T,
    // in creation order.
    template <class T, class Visit>
    void for_each_live_behaviour_of_type(Visit visit) {
        if (auto* list = components_.live_list_of<T>())
            list->for_each(CreationOrderList<Component>::everything, [&](Component& c) { visit(static_cast<T&>(c)); });
    }
    template <class T, class Test>
    T* first_component_of_type(Test test) {
        auto* list = components_.list_of<T>();
        Component* found = list ? list->find_first([&](Component& c) { return test(static_cast<T&>(c)); }) : nullptr;
        return static_cast<T*>(found);
    }
    // Builds objects as a unit: their Awake runs once the builder has filled every field.
    void instantiate(const std::function<void()>& build);
    // Creation orders kept now for objects built later: built through instantiate_in, their
    // components take the places in every creation-ordered list (and so in the frame's order
    // of steps) they would have had if built when the run was kept.
    struct CreationOrders {
        std::uint64_t next = 0;
        std::uint64_t end = 0;  // one past the last
    };
    CreationOrders reserve_creation_orders(std::uint64_t count);
    // instantiate(), numbering the components it makes from `orders`; any past the run's end are numbered as new.
    void instantiate_in(CreationOrders orders, const std::function<void()>& build);

    // --- the frame
    void step(double game_seconds, double real_seconds);
    void step() { step(1.0 / 60.0, 1.0 / 60.0); }
    void quit() { quit_requested_ = true; }
    // The platform reports the application going to the background and coming back;
    // every live behaviour hears of each change once.
    void set_application_paused(bool paused);
    bool application_paused() const { return application_paused_; }
    bool quit_requested() const { return quit_requested_; }
    // How many behaviours the frame updates (benchmarks report it beside their figures).
    std::size_t updated_behaviour_count() const { return updating_.size(); }

    // --- services
    Time& time() { return time_; }
    Input& input() { return input_; }
    Dispatcher& dispatcher() { return dispatcher_; }
    RoutineScheduler& routines() { return routines_; }
    TweenManager& tweens() { return *tweens_; }
    SettingsStore& settings() { return *settings_; }
    WallClock& clock() { return clock_; }
    Reachability& reachability() { return reachability_; }
    AudioBackend& audio() { return *audio_; }
    HapticsBackend& haptics() { return *haptics_; }
    RenderBackend* renderer() { return renderer_.get(); }
    void set_audio(std::unique_ptr<AudioBackend> audio) { audio_ = std::move(audio); }
    void set_haptics(std::unique_ptr<HapticsBackend> haptics) { haptics_ = std::move(haptics); }
    void set_renderer(std::unique_ptr<RenderBackend> renderer);

    // --- called by objects and components
    void register_component(Component& c, std::size_t type_slot);
    void unregister_component(const Component& c);
    void unregister_behaviour(Behaviour& b);
    // A behaviour became live or stopped being live (Behaviour::set_live).
    void live_changed(Behaviour& b);
    void queue_destroy(GameObject& o);
    void queue_destroy(Component& c);
    // Awake (once) and OnEnable for a behaviour whose object is active.
    void wake(Behaviour& b);

private:
    struct SceneEntry {
        int build_index;
        std::string name;
        SceneBuilder build;
    };
    const SceneEntry* scene_entry(int build_index) const;
    void swap_scene(const SceneEntry& entry);
    void run_updates();
    void start_pending();
    void prepare_draw();
    // One lifecycle call for every started, live behaviour of the list, in creation order.
    void step_started(CreationOrderList<Behaviour>& list, void (Behaviour::*step)());
    // Closes the holes in the lists once something has left them.
    void compact_lists();
    void process_destroyed();
    void tear_down(GameObject& o);
    void tear_down(Behaviour& b);

    Time time_;
    Input input_;
    Dispatcher dispatcher_;
    RoutineScheduler routines_{time_};
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<SettingsStore> settings_;
    WallClock clock_;
    Reachability reachability_;
    std::unique_ptr<AudioBackend> audio_ = std::make_unique<HeadlessAudio>();
    std::unique_ptr<HapticsBackend> haptics_ = std::make_unique<HeadlessHaptics>();
    std::unique_ptr<RenderBackend> renderer_;

    std::vector<SceneEntry> scenes_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::shared_ptr<SceneLoad> pending_load_;
    std::uint64_t scenes_loaded_ = 0;

    // Only live behaviours are stepped, and only for the calls their type has: the hidden
    // creatures of every cell, and the buttons' empty Update, cost nothing.
    ComponentRegistry components_;
    CreationOrderList<Behaviour> updating_;   // live, with their own Update
    CreationOrderList<Behaviour> settling_;   // live, with their own BeforeDraw
    CreationOrderList<Behaviour> pausing_;    // live, with their own OnApplicationPause
    CreationOrderList<Behaviour> unstarted_;  // live and not started yet
    std::uint64_t next_creation_order_ = 1;
    CreationOrders reserved_;  // the run instantiate_in is numbering from
    int build_depth_ = 0;
    std::vector<Handle<Behaviour>> waiting_for_build_;
    std::vector<Handle<GameObject>> destroy_objects_;
    std::vector<Handle<Component>> destroy_components_;
    bool in_frame_ = false;
    bool quit_requested_ = false;
    bool application_paused_ = false;
};

// Short forms for game code.
inline Time& time() { return Engine::current().time(); }
inline Input& input() { return Engine::current().input(); }

}  // namespace engine
