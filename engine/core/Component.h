#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// Something attached to a game object. Plain components hold data (colliders,
// cameras, widgets); behaviours also take part in the frame loop.
class Component : public Object {
public:
    ~Component() override;

    GameObject& game_object() const { return *owner_; }
    Transform& transform() const;
    template <class T>
    T* get_component() const;

    // Marks the component for removal at the end of the frame.
    void destroy();
    bool is_destroying() const { return destroying_; }
    bool leaving() const override;

    // Rises with every component made: the engine steps and finds them in this order.
    std::uint64_t creation_order() const { return creation_order_; }
    // This component as a behaviour, or null: asked of every component a scene load makes and
    // tears down, where a dynamic_cast each was a tenth of the load.
    Behaviour* as_behaviour() const { return behaviour_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentRegistry;
    friend class Behaviour;
    GameObject* owner_ = nullptr;
    Behaviour* behaviour_ = nullptr;
    bool destroying_ = false;
    bool registered_ = false;
    std::uint64_t creation_order_ = 0;
    std::size_t type_slot_ = 0;
};

// A component stepped by the engine: Awake when first active, OnEnable/OnDisable on
// visibility changes, Start before its first Update or its first drawn frame (whichever
// comes first), Update once a frame, BeforeDraw just before the frame is drawn, OnDestroy.
class Behaviour : public Component {
public:
    Behaviour() { behaviour_ = this; }
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    // Settles what the frame shows (layouts), also for objects shown during this frame.
    virtual void BeforeDraw() {}
    virtual void OnDestroy() {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled, on an active object, and awake: the state in which it is stepped.
    bool is_active_and_enabled() const;

    // Runs the routine at once up to its first wait; it then resumes from the frame loop.
    // Routines stop when this behaviour is destroyed or its object deactivated.
    RoutineId start_routine(Routine routine);
    void stop_routine(RoutineId id);
    void stop_all_routines();

    // Whether a behaviour type has its own Update, BeforeDraw or OnApplicationPause: the
    // frame loop calls only those that do.
    template <class T>
    static constexpr bool has_own_update = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
    template <class T>
    static constexpr bool has_own_before_draw = !std::is_same_v<decltype(&T::BeforeDraw), void (Behaviour::*)()>;
    template <class T>
    static constexpr bool has_own_pause =
        !std::is_same_v<decltype(&T::OnApplicationPause), void (Behaviour::*)(bool)>;

private:
    friend class GameObject;
    friend class Engine;
    bool has_update_ = true;
    bool has_before_draw_ = true;
    bool has_pause_ = true;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool torn_down_ = false;
    // Live, not destroyed: what the frame loop steps.
    bool steppable() const;
    // The one place live_ changes, so the engine's list of live behaviours follows it.
    void set_live(bool live);
};

}  // namespace engine

