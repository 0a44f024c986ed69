#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/tween/TweenState.h"

namespace engine {

class GameObject;

enum class LoopType { Restart, Yoyo, Incremental };

// An easing curve: maps progress 0..1 to eased progress (may overshoot for back and elastic).
using Ease = float (*)(float);
// "Linear", "InQuad", "OutQuad", "InOutQuad", "InCubic", ..., "OutBounce", "InOutBack", "OutElastic"...
std::optional<Ease> ease_by_name(std::string_view name);

// A value changing over time. Created by the tween:: functions, owned by the TweenManager;
// configure it by chaining: tween::scale(go, 1.1f, 0.4f).set_loops(-1, LoopType::Yoyo).set_id("pulse").
// A tween dies with its target: once the target object is destroyed it stops without completing.
class Tween : public TweenState, public std::enable_shared_from_this<Tween> {
public:
    Tween(Handle<Object> target, float duration);
    ~Tween() override;

    Tween& set_ease(Ease ease);
    Tween& set_ease(std::string_view name);  // an unknown name logs an error and keeps the current ease
    Tween& set_delay(float seconds);
    Tween& set_loops(int loops, LoopType type = LoopType::Restart);  // loops -1: endless
    Tween& set_id(std::string id);
    Tween& set_unscaled(bool unscaled = true);  // runs on real time, ignoring the time scale
    Tween& on_update(std::function<void()> action);
    Tween& on_complete(std::function<void()> action);

    // Stops the tween; with `complete` it first jumps to its end and runs on_complete.
    void kill(bool complete = false);
    bool is_alive() const override { return alive_; }
    const std::string& id() const { return id_; }
    float duration() const { return duration_; }
    bool unscaled() const { return unscaled_; }
    bool targets(const Object* object) const;
    std::weak_ptr<TweenState> weak() { return weak_from_this(); }

    // Advances by dt seconds; returns false once it has finished (or its target is gone).
    bool advance(float dt);

protected:
    // Reads the start value when the tween begins (after its delay).
    virtual void begin() {}
    // Sets the value at eased progress `t` of loop number `loop` (for incremental loops).
    virtual void apply(float t, int loop) = 0;
    bool target_alive() const;

private:
    friend class Sequence;
    double play_time() const;   // after the delay, all loops; infinite for endless loops
    double total_time() const;  // delay included
    // Shows the state `time` seconds after the delay ended; only while the target lives.
    void show(double time);
    // Shows the state `time` seconds after the start, delay included, as a sequence plays it.
    void seek(double time);
    void finish();

    Handle<Object> target_;
    bool has_target_;
    float duration_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loop_type_ = LoopType::Restart;
    Ease ease_;
    std::string id_;
    bool unscaled_ = false;
    std::function<void()> on_update_;
    std::function<void()> on_complete_;
    double elapsed_ = 0.0;  // time since the delay ended; double so endless loops keep their precision
    float delay_elapsed_ = 0.0f;
    int loop_ = 0;          // the loop shown last
    bool begun_ = false;
    bool alive_ = true;
};

// A tween driven by a setter over a start and end value of any interpolable type.
template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(Handle<Object> target, std::function<T()> getter, std::function<void(T)> setter, T to, float duration)
        : Tween(std::move(target), duration), getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}

protected:
    void begin() override { from_ = getter_(); }
    void apply(float t, int loop) override { setter_(from_ + (to_ - from_) * (t + static_cast<float>(loop))); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T from_{};
    T to_;
};

// Tweens and callbacks played one after the other (join plays alongside the last one).
// It plays its children on its own clock, eased linearly unless set otherwise, and loops as a whole.
class Sequence final : public Tween {
public:
    explicit Sequence(Handle<Object> target);
    Sequence& append(Tween& tween);          // takes the tween out of the manager into this sequence
    Sequence& join(Tween& tween);            // starts with the previously appended tween
    Sequence& append_interval(float seconds);
    Sequence& append_callback(std::function<void()> action);

protected:
    void apply(float t, int loop) override;

private:
    struct Step {
        float start;
        std::shared_ptr<Tween> tween;  // null for a callback
        std::function<void()> callback;
        bool done = false;
    };
    void insert(Tween& tween, float start);
    bool backward(int loop) const;
    void start_loop(int loop);
    // Moves the play head to `time`, showing the children and running the callbacks it passes.
    void play_to(float time, bool going_back);

    std::vector<Step> steps_;
    float cursor_ = 0.0f;      // where the next appended step starts
    float last_start_ = 0.0f;  // where the last appended step started, for join
    int played_loop_ = -1;
};

// Owns and advances every tween once a frame, after the update.
class TweenManager {
public:
    // The reference is for configuring: it dangles once the tween has ended, so watch it through weak().
    Tween& add(std::shared_ptr<Tween> tween);
    std::shared_ptr<Tween> release(Tween& tween);  // hands a tween over to a sequence
    void update(float dt, float unscaled_dt);
    // Kills every tween with this id; returns how many.
    int kill(std::string_view id, bool complete = false);
    int kill_target(const Object* target);
    bool is_tweening(std::string_view id) const;
    std::size_t active_count() const;

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
    // Tweens added during the pass wait here, so the pass never walks a vector that grows.
    std::vector<std::shared_ptr<Tween>> pending_;
    bool updating_ = false;
};

// The tweens the game uses. The target object is the tween's lifetime owner.
namespace tween {
Tween& move(GameObject& target, const glm::vec3& to, float duration);        // world position
Tween& move_local(GameObject& target, const glm::vec3& to, float duration);  // local position
Tween& scale(GameObject& target, const glm::vec3& to, float duration);
Tween& scale(GameObject& target, float to, float duration);
Tween& rotate(GameObject& target, const glm::vec3& euler_degrees_to, float duration);  // local euler angles
Tween& value(Object& owner, float from, float to, float duration, std::function<void(float)> setter);
Sequence& sequence(Object& owner);
// The object grows from small to its own scale with a slight overshoot (a creature that
// has just arrived); a second pop of the same object first puts it back at rest.
Tween& pop_in(GameObject& target, float duration);
// The object swells by `amount` of its size and settles back at rest (a counter taking in
// a coin); a punch of an object still swelling first puts it back at rest.
Tween& punch(GameObject& target, float amount, float duration);
}  // namespace tween

}  // namespace engine
