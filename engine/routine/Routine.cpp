/*
 * Holds the parts of a routine that need the engine: frame ownership, errors, awaiting a child and
 * building wait conditions. A wait only records its condition in the promise; the scheduler checks
 * it on later passes and resumes the routine.
 */
#include "engine/routine/Routine.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "engine/core/Engine.h"

namespace engine {

// Returning normally from here takes the coroutine to its final suspend point, where it counts as
// done and the scheduler can drop it.
void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends there; the frame loop goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        spdlog::error("routine stopped by an exception: {}", e.what());
    } catch (...) {
        spdlog::error("routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame already held has no other owner here, so it is destroyed before the new one is
        // taken.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // After release() the handle is empty, so a routine handed to the scheduler isn't destroyed
    // twice.
    if (handle_) handle_.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineScheduler& scheduler = Engine::current().routines();
    // The child runs at once, up to its first wait, before this call returns.
    started = scheduler.start_child(std::move(child));
    if (!scheduler.is_running(started)) return false;  // finished without waiting: carry on at once
    parent.promise().wait = WaitCondition{.kind = WaitCondition::Kind::Child, .child = started};
    return true;
}

WaitAwaiter wait_seconds(double seconds) {
    // The deadline is fixed when the call is made: 2 seconds asked at time 10 resume at 12.
    return {WaitCondition{.kind = WaitCondition::Kind::GameSeconds, .until = Engine::current().time().time() + seconds}};
}

WaitAwaiter wait_realtime(double seconds) {
    return {WaitCondition{.kind = WaitCondition::Kind::RealSeconds,
                          .until = Engine::current().time().realtime_since_startup() + seconds}};
}

WaitAwaiter next_frame() { return {WaitCondition{.kind = WaitCondition::Kind::NextFrame}}; }
WaitAwaiter end_of_frame() { return {WaitCondition{.kind = WaitCondition::Kind::EndOfFrame}}; }

WaitAwaiter wait_until(std::function<bool()> predicate) {
    // An empty predicate counts as already true when the scheduler checks it.
    return {WaitCondition{.kind = WaitCondition::Kind::Until, .predicate = std::move(predicate)}};
}

WaitAwaiter wait_tween(const std::weak_ptr<TweenState>& tween) {
    // Held weakly, so the wait doesn't keep the tween alive, and a tween that is gone ends it.
    return {WaitCondition{.kind = WaitCondition::Kind::Tween, .tween = tween}};
}

}  // namespace engine
