#pragma once
#include <functional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

// Ad SDKs report on their own worker threads; the adapters act only on the frame thread.
// These wrap an adapter's step, or a caller's action, in an SDK callback that posts the
// call to the engine's dispatcher. Built on the frame thread.
namespace frame_thread_hand_off {

// Runs `step` on `adapter` at the start of the next frame, if the adapter still exists.
template <class Adapter, class... Args>
std::function<void(const Args&...)> step(Adapter& adapter, void (Adapter::*step)(Args...)) {
    return [self = engine::Handle<Adapter>(&adapter), frame = &engine::Engine::current().dispatcher(),
            step](const Args&... args) {
        frame->post([self, step, args...]() mutable {
            if (Adapter* live = self.get()) (live->*step)(std::move(args)...);
        });
    };
}

// Runs a caller's action at the start of the next frame, whether or not the adapter that
// asked still exists. An empty action stays empty.
inline std::function<void()> action(std::function<void()> action) {
    if (!action) return {};
    return [frame = &engine::Engine::current().dispatcher(), action = std::move(action)] { frame->post(action); };
}

}  // namespace frame_thread_hand_off
