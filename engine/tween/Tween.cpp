/*
 * Advances values, timelines of values and callbacks by frame time. The manager's update steps
 * each tween it owns; a tween uses up its delay, adds the rest to its elapsed time, and turns that
 * into a loop number and a fraction from 0 to 1, which is eased and handed to the virtual apply().
 * A sequence is itself a tween whose apply() seeks its children along its own timeline, so joining
 * a sequence takes a child out of the manager and leaves it a single clock. Set a child's delay
 * and loops before adding it, because the sequence's length is worked out at that moment. The
 * functions at the end build tweens for game objects and register them with the current engine's
 * manager.
 */
#include "engine/tween/Tween.h"

#include <spdlog/spdlog.h>
#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Frame times are sums of float steps: a 1 s tween at 60 fps must still end on frame 60.
constexpr double kTimeEpsilon = 1e-5;

template <class Curve>
float eased(float t) {
    // Pinned ends: the library's exponential curves stop a hair short of 0 and 1.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Between the ends the result may leave 0..1: the Back and Elastic curves overshoot, so
    // whatever applies it has to accept values such as 1.1.
    return Curve::run(t, 0.0f, 1.0f);
}

using tweeny::easing;
struct NamedEase {
    std::string_view name;
    Ease ease;
};
constexpr NamedEase kEases[] = {
    {"Linear", &eased<easing::linearEasing>},
    {"InSine", &eased<easing::sinusoidalInEasing>},
    {"OutSine", &eased<easing::sinusoidalOutEasing>},
    {"InOutSine", &eased<easing::sinusoidalInOutEasing>},
    {"InQuad", &eased<easing::quadraticInEasing>},
    {"OutQuad", &eased<easing::quadraticOutEasing>},
    {"InOutQuad", &eased<easing::quadraticInOutEasing>},
    {"InCubic", &eased<easing::cubicInEasing>},
    {"OutCubic", &eased<easing::cubicOutEasing>},
    {"InOutCubic", &eased<easing::cubicInOutEasing>},
    {"InQuart", &eased<easing::quarticInEasing>},
    {"OutQuart", &eased<easing::quarticOutEasing>},
    {"InOutQuart", &eased<easing::quarticInOutEasing>},
    {"InQuint", &eased<easing::quinticInEasing>},
    {"OutQuint", &eased<easing::quinticOutEasing>},
    {"InOutQuint", &eased<easing::quinticInOutEasing>},
    {"InExpo", &eased<easing::exponentialInEasing>},
    {"OutExpo", &eased<easing::exponentialOutEasing>},
    {"InOutExpo", &eased<easing::exponentialInOutEasing>},
    {"InCirc", &eased<easing::circularInEasing>},
    {"OutCirc", &eased<easing::circularOutEasing>},
    {"InOutCirc", &eased<easing::circularInOutEasing>},
    {"InElastic", &eased<easing::elasticInEasing>},
    {"OutElastic", &eased<easing::elasticOutEasing>},
    {"InOutElastic", &eased<easing::elasticInOutEasing>},
    {"InBack", &eased<easing::backInEasing>},
    {"OutBack", &eased<easing::backOutEasing>},
    {"InOutBack", &eased<easing::backInOutEasing>},
    {"InBounce", &eased<easing::bounceInEasing>},
    {"OutBounce", &eased<easing::bounceOutEasing>},
    {"InOutBounce", &eased<easing::bounceInOutEasing>},
};

}  // namespace

// The match is exact and case-sensitive, so "outquad" finds nothing and gives nullopt.
std::optional<Ease> ease_by_name(std::string_view name) {
    for (const auto& entry : kEases)
        if (entry.name == name) return entry.ease;
    return std::nullopt;
}

// ---------------------------------------------------------------- Tween

Tween::Tween(Handle<Object> target, float duration)
    : target_(std::move(target)),
      has_target_(target_.get() != nullptr),
      duration_(std::max(duration, 0.0f)),
      ease_(&eased<easing::quadraticOutEasing>) {}

Tween::~Tween() = default;

Tween& Tween::set_ease(Ease ease) {
    ease_ = ease;
    return *this;
}

// An unknown name leaves the ease as it was. The message shows the id, so set_id() has to come
// first in the chain for it to say which tween is meant.
Tween& Tween::set_ease(std::string_view name) {
    if (auto ease = ease_by_name(name))
        ease_ = *ease;
    else
        spdlog::error("tween '{}': unknown ease '{}'; keeping the current one", id_, name);
    return *this;
}

Tween& Tween::set_delay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
    return *this;
}

// Zero loops count as one. A negative number means endless, which play_time() turns into infinity.
Tween& Tween::set_loops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loop_type_ = type;
    return *this;
}

Tween& Tween::set_id(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::set_unscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::on_update(std::function<void()> action) {
    on_update_ = std::move(action);
    return *this;
}

Tween& Tween::on_complete(std::function<void()> action) {
    on_complete_ = std::move(action);
    return *this;
}

// Without has_target_, a null `object` would match the tweens that were made with no target at
// all.
bool Tween::targets(const Object* object) const { return has_target_ && target_.get() == object; }

// The handle reads null both for a tween that never had a target and for one whose target is gone.
// has_target_, fixed at construction, tells them apart: the first kind runs on, the second stops.
bool Tween::target_alive() const {
    if (!has_target_) return true;
    const Object* target = target_.get();
    if (!target) return false;
    // An object marked for destruction is gone for the game; only its removal waits for the frame's end.
    return !target->leaving();
}

// The length of all loops without the delay: 3 loops of 0.5 s give 1.5. The zero test comes first,
// so an endless tween of zero length still ends instead of looping forever within one frame.
double Tween::play_time() const {
    if (duration_ <= 0.0f) return 0.0;  // a zero-length tween plays all its loops at once
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(loops_) * duration_;
}

double Tween::total_time() const { return delay_ + play_time(); }

// Shows the state at `time`, counted from the end of the delay. The first call runs begin(), so
// nothing is read from the target while the delay still runs.
void Tween::show(double time) {
    if (!begun_) {
        begun_ = true;
        begin();
    }
    float t = 1.0f;
    // The end is handled apart: 3 loops of 0.5 s at 1.5 s would otherwise give loop 3 at fraction
    // 0, a jump back to the start, instead of loop 2 at fraction 1. It also keeps a zero duration
    // out of the division below.
    if (time + kTimeEpsilon >= play_time()) {
        loop_ = std::max(loops_, 1) - 1;
    } else {
        // With loops of 0.5 s, a time of 1.25 gives 2.5: loop 2, half way through.
        const double loops = time / duration_;
        loop_ = static_cast<int>(std::floor(loops));
        t = static_cast<float>(loops - loop_);
    }
    // Odd loops of a yoyo run back, so one with 2 loops ends at its start value. The fraction is
    // flipped before easing, which makes the way back retrace the same curve.
    const bool backward = loop_type_ == LoopType::Yoyo && loop_ % 2 == 1;
    apply(ease_(backward ? 1.0f - t : t), loop_type_ == LoopType::Incremental ? loop_ : 0);
    if (on_update_) on_update_();
}

// Puts the tween at `time`, delay included, without touching its elapsed time or ending it, so a
// sequence can move a child either way and replay it. on_update fires, on_complete does not.
void Tween::seek(double time) {
    if (!alive_ || !target_alive()) return;
    if (time < delay_ && !begun_) return;  // not reached yet: its start value is read when it begins
    show(std::clamp(time - delay_, 0.0, play_time()));
}

void Tween::finish() {
    alive_ = false;  // first, so the callbacks see a finished tween and a kill from them does nothing
    show(play_time());
    if (on_complete_) on_complete_();
}

// Returns whether the tween still runs. When the target is gone it just stops, without
// on_complete.
bool Tween::advance(float dt) {
    if (!alive_) return false;
    if (!target_alive()) {
        alive_ = false;
        return false;
    }
    // With a delay of 0.1 and frames of 0.06, the first frame only waits; the second brings the
    // wait to 0.12, so 0.02 is played. Setting delay_elapsed_ to delay_ then keeps later frames
    // out of this branch.
    double step = dt;
    if (delay_elapsed_ < delay_) {
        delay_elapsed_ += dt;
        if (delay_elapsed_ + kTimeEpsilon < delay_) return true;
        step = std::max(0.0, static_cast<double>(delay_elapsed_) - delay_);  // the rest of the frame plays
        delay_elapsed_ = delay_;
    }
    elapsed_ += step;
    if (elapsed_ + kTimeEpsilon >= play_time()) {
        finish();
        return false;
    }
    show(elapsed_);
    // Not simply true: on_update may have killed the tween during show().
    return alive_;
}

void Tween::kill(bool complete) {
    if (!alive_) return;
    // Endless tweens have no end to jump to: completing one only stops it.
    if (complete && loops_ >= 0 && target_alive())
        finish();
    else
        alive_ = false;
}

// ---------------------------------------------------------------- Sequence

Sequence::Sequence(Handle<Object> target) : Tween(std::move(target), 0.0f) {
    // Replaces the base class's OutQuad default, which would bend the timeline and play the
    // children at a changing speed.
    set_ease(&eased<easing::linearEasing>);
}

Sequence& Sequence::append(Tween& tween) {
    insert(tween, cursor_);
    return *this;
}

// Starts together with the last tween added. With A of 1 s appended at 0, B of 2 s joined and C
// appended, B starts at 0 and C at 2, as the cursor keeps the later of the two ends.
Sequence& Sequence::join(Tween& tween) {
    insert(tween, last_start_);
    return *this;
}

// Neither an interval nor a callback moves last_start_, so a join() after one still starts with
// the last tween added.
Sequence& Sequence::append_interval(float seconds) {
    cursor_ += std::max(seconds, 0.0f);
    duration_ = cursor_;
    return *this;
}

Sequence& Sequence::append_callback(std::function<void()> action) {
    steps_.push_back(Step{.start = cursor_, .tween = nullptr, .callback = std::move(action)});
    return *this;
}

void Sequence::insert(Tween& tween, float start) {
    // Must come before release(), which would take the sequence out of the manager and leave it
    // owning itself.
    if (&tween == this) {
        spdlog::error("sequence '{}': cannot contain itself", id());
        return;
    }
    // From here the step owns the child, so the caller's reference stays valid while the sequence
    // holds it.
    std::shared_ptr<Tween> child = Engine::current().tweens().release(tween);
    if (!child) {
        spdlog::error("sequence '{}': tween '{}' is not in the tween manager (already in a sequence?)", id(),
                      tween.id());
        return;
    }
    if (child->loops_ < 0) child->loops_ = 1;  // an endless child would hold the sequence forever
    last_start_ = start;
    cursor_ = std::max(cursor_, start + static_cast<float>(child->total_time()));
    duration_ = cursor_;
    steps_.push_back(Step{.start = start, .tween = std::move(child), .callback = {}});
}

bool Sequence::backward(int loop) const { return loop_type_ == LoopType::Yoyo && loop % 2 == 1; }

// Clears the done marks so that every step plays again. The first loop must not rewind: seeking a
// child to 0 would begin it and read its start value before the steps ahead of it have run. A yoyo
// needs no rewind, since its children already stand where the next loop starts.
void Sequence::start_loop(int loop) {
    played_loop_ = loop;
    for (auto& step : steps_) step.done = false;
    if (loop == 0 || loop_type_ == LoopType::Yoyo) return;
    // A restart puts the children back where they began; the earliest goes last so its start wins.
    for (std::size_t i = steps_.size(); i-- > 0;)
        if (auto child = steps_[i].tween) child->seek(0.0);
}

// On a yoyo's way back `t` already falls from 1 to 0, so backward() only tells play_to() the
// direction. A negative played_loop_ means no loop has started.
void Sequence::apply(float t, int) {
    if (loop_ != played_loop_) {
        // With a length of 1 s, a frame going from 0.95 to 1.05 first plays loop 0 out to 1.0, so
        // steps at its very end still finish, and then plays loop 1 to 0.05.
        if (played_loop_ >= 0) {
            const bool was_backward = backward(played_loop_);
            play_to(was_backward ? 0.0f : duration_, was_backward);  // the frame crossed a loop's end
        }
        start_loop(loop_);
    }
    play_to(t * duration_, backward(loop_));
}

void Sequence::play_to(float time, bool going_back) {
    const auto epsilon = static_cast<float>(kTimeEpsilon);
    // By index and with copies: a callback may append steps to this very sequence.
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        // A finished child is left alone, so it does not overwrite what a later step does to the
        // same property.
        if (steps_[i].done) continue;
        const float local = time - steps_[i].start;
        std::shared_ptr<Tween> child = steps_[i].tween;
        if (!child) {
            // Callbacks are events of the forward play; a yoyo's way back only unwinds the tweens.
            if (going_back || local < -epsilon) continue;
            // Marked before the call: a callback that completes this sequence through kill() plays
            // the steps again from inside, and would otherwise run itself once more.
            steps_[i].done = true;
            if (auto action = steps_[i].callback) action();
            continue;
        }
        const auto total = static_cast<float>(child->total_time());
        if (going_back ? local > total + epsilon : local < -epsilon) continue;
        // A child at 1 s lasting 0.5 s is at 0.2 when the time is 1.2. At time 2 it is 1.0 in,
        // past its end, so it is put exactly on 0.5 and marked done, however long the frame was.
        const bool passed = going_back ? local <= epsilon : local >= total - epsilon;
        steps_[i].done = passed;
        child->seek(passed ? (going_back ? 0.0 : total) : local);
        // seek() does not report completion, so it is done here, on the forward way only and not
        // for a child that was killed.
        if (passed && !going_back && child->alive_)
            if (auto action = child->on_complete_) action();
    }
}

// ---------------------------------------------------------------- TweenManager

Tween& TweenManager::add(std::shared_ptr<Tween> tween) {
    // Taken before the move empties `tween`. During an update the tween waits in pending_ and gets
    // its first step in the next one.
    Tween& added = *tween;
    (updating_ ? pending_ : tweens_).push_back(std::move(tween));
    return added;
}

// Gives up ownership without ending the tween. Returns null when neither list holds it, as with
// one already inside a sequence. The null slots are why the loops here test each pointer.
std::shared_ptr<Tween> TweenManager::release(Tween& tween) {
    // The emptied slot is swept after the next pass, so no loop over the list sees it shrink.
    for (auto* list : {&tweens_, &pending_})
        for (auto& owned : *list)
            if (owned.get() == &tween) return std::exchange(owned, nullptr);
    return nullptr;
}

void TweenManager::update(float dt, float unscaled_dt) {
    updating_ = true;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // Not a copy of the owner: a callback that hands the tween over to a sequence empties this slot,
        // but the sequence keeps it alive, and nothing frees a tween during the pass.
        Tween* tween = tweens_[i].get();
        if (tween) tween->advance(tween->unscaled() ? unscaled_dt : dt);
    }
    updating_ = false;
    // A tween that nothing else owns is freed here, so a reference from add() must not be used
    // after its tween has ended.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t || !t->is_alive(); });
    for (auto& tween : pending_)
        if (tween && tween->is_alive()) tweens_.push_back(std::move(tween));
    pending_.clear();
}

namespace {

// Ends the matching live tweens and returns how many. Dead ones stay in their slots until the next
// update sweeps them.
template <class Match>
int kill_matching(std::vector<std::shared_ptr<Tween>>& list, Match match, bool complete) {
    int killed = 0;
    // Tweens added by completion callbacks land behind `count` and are spared.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Tween* looked_at = list[i].get();
        if (!looked_at || !looked_at->is_alive() || !match(*looked_at)) continue;
        std::shared_ptr<Tween> tween = list[i];  // a copy: its completion may change the list
        tween->kill(complete);
        ++killed;
    }
    return killed;
}

}  // namespace

// Searches pending_ too, so a tween added earlier in the running update is found. Children of a
// sequence are in neither list and are not matched; only the sequence's own id counts.
int TweenManager::kill(std::string_view id, bool complete) {
    if (id.empty()) return 0;  // unnamed tweens are not a group
    auto match = [id](const Tween& t) { return t.id() == id; };
    return kill_matching(tweens_, match, complete) + kill_matching(pending_, match, complete);
}

// Stops the tweens where they are, without jumping to the end or running on_complete.
int TweenManager::kill_target(const Object* target) {
    auto match = [target](const Tween& t) { return t.targets(target); };
    return kill_matching(tweens_, match, false) + kill_matching(pending_, match, false);
}

bool TweenManager::is_tweening(std::string_view id) const {
    if (id.empty()) return false;
    for (const auto* list : {&tweens_, &pending_})
        for (const auto& tween : *list)
            if (tween && tween->is_alive() && tween->id() == id) return true;
    return false;
}

// A sequence counts as one, whatever it holds.
std::size_t TweenManager::active_count() const {
    std::size_t count = 0;
    for (const auto* list : {&tweens_, &pending_})
        for (const auto& tween : *list)
            if (tween && tween->is_alive()) ++count;
    return count;
}

// ---------------------------------------------------------------- the game's tweens

namespace tween {

namespace {

// The setters hold the object by pointer: a tween runs only while its target lives.
Tween& add_vec3(GameObject& target, const glm::vec3& to, float duration, glm::vec3 (*get)(const GameObject&),
                void (*set)(GameObject&, const glm::vec3&)) {
    GameObject* object = &target;
    return Engine::current().tweens().add(std::make_shared<ValueTween<glm::vec3>>(
        &target, [object, get] { return get(*object); }, [object, set](glm::vec3 v) { set(*object, v); }, to,
        duration));
}

}  // namespace

Tween& move(GameObject& target, const glm::vec3& to, float duration) {
    return add_vec3(
        target, to, duration, [](const GameObject& o) { return o.transform.position(); },
        [](GameObject& o, const glm::vec3& v) { o.transform.set_position(v); });
}

Tween& move_local(GameObject& target, const glm::vec3& to, float duration) {
    return add_vec3(
        target, to, duration, [](const GameObject& o) { return o.transform.local_position(); },
        [](GameObject& o, const glm::vec3& v) { o.transform.set_local_position(v); });
}

Tween& scale(GameObject& target, const glm::vec3& to, float duration) {
    return add_vec3(
        target, to, duration, [](const GameObject& o) { return o.transform.local_scale(); },
        [](GameObject& o, const glm::vec3& v) { o.transform.set_local_scale(v); });
}

Tween& scale(GameObject& target, float to, float duration) { return scale(target, glm::vec3(to), duration); }

// The address in the id makes it one per object. An earlier pop is completed first, which restores
// the full scale; otherwise a second call made at scale 0.6 would take 0.6 as the size to return
// to.
Tween& pop_in(GameObject& target, float duration) {
    const std::string id = "pop_in:" + std::to_string(reinterpret_cast<std::uintptr_t>(&target));
    Engine::current().tweens().kill(id, true);
    const glm::vec3 rest = target.transform.local_scale();
    target.transform.set_local_scale(rest * 0.3f);
    return scale(target, rest, duration).set_ease("OutBack").set_id(id);
}

Tween& punch(GameObject& target, float amount, float duration) {
    const std::string id = "punch:" + std::to_string(reinterpret_cast<std::uintptr_t>(&target));
    Engine::current().tweens().kill(id, true);
    const glm::vec3 rest = target.transform.local_scale();
    GameObject* object = &target;
    // The sine rises from 0 to 1 and falls back as k goes from 0 to 1, so an amount of 0.2 peaks
    // at 1.2 times the rest scale when k is 0.5. OutQuad gets there after about 29% of the
    // duration, giving a quick swell and a slower return. The last callback sets the rest scale
    // exactly, as the sine of a rounded pi is not quite 0.
    return value(target, 0.0f, 1.0f, duration,
                 [object, rest, amount](float k) {
                     object->transform.set_local_scale(rest * (1.0f + amount * std::sin(3.14159265f * k)));
                 })
        .set_ease("OutQuad")
        .set_id(id)
        .on_complete([object, rest] { object->transform.set_local_scale(rest); });
}

// Treats the angles as plain numbers: going from 350 to 10 turns back through 180, not the short
// way across 0.
Tween& rotate(GameObject& target, const glm::vec3& euler_degrees_to, float duration) {
    return add_vec3(
        target, euler_degrees_to, duration, [](const GameObject& o) { return o.transform.local_euler_angles(); },
        [](GameObject& o, const glm::vec3& v) { o.transform.set_local_euler_angles(v); });
}

// The owner bounds the tween's life: once it is leaving or gone the setter is no longer called, so
// the setter may hold a plain pointer to it.
Tween& value(Object& owner, float from, float to, float duration, std::function<void(float)> setter) {
    return Engine::current().tweens().add(
        std::make_shared<ValueTween<float>>(&owner, [from] { return from; }, std::move(setter), to, duration));
}

// The cast holds because add() returns the very object passed in. Add the steps before the
// sequence is first advanced: an empty one has zero length and would finish at once.
Sequence& sequence(Object& owner) {
    return static_cast<Sequence&>(Engine::current().tweens().add(std::make_shared<Sequence>(&owner)));
}

}  // namespace tween

}  // namespace engine
