#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;
class TweenState;

// What a suspended routine waits for before the frame loop resumes it.
struct WaitCondition {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until, Tween, Child };
    Kind kind = Kind::None;
    double until = 0.0;                   // GameSeconds / RealSeconds: resume once the clock reaches it
    std::function<bool()> predicate;      // Until
    std::weak_ptr<TweenState> tween;      // Tween: resume when it has completed or was killed
    RoutineId child = 0;                  // Child: resume when that routine has finished
};

// A coroutine stepped by the frame loop. Created suspended; Behaviour::start_routine runs it.
class Routine {
public:
    struct promise_type {
        WaitCondition wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() { return std::exchange(handle_, {}); }

    // `co_await other_routine()` inside a routine runs it under the same owner and
    // resumes the caller once it has finished.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle handle_{};
};

struct Routine::ChildAwaiter {
    Routine child;
    RoutineId started = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// The awaitables a routine can wait on.
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(condition); }
    void await_resume() const noexcept {}
};

WaitAwaiter wait_seconds(double seconds);     // scaled game time
WaitAwaiter wait_realtime(double seconds);    // real time, unaffected by the time scale
WaitAwaiter next_frame();
WaitAwaiter end_of_frame();                   // after this frame's update, tweens and drawing
WaitAwaiter wait_until(std::function<bool()> predicate);
WaitAwaiter wait_tween(const std::weak_ptr<TweenState>& tween);

}  // namespace engine
