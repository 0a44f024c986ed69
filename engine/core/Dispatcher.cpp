/*
 * Collects actions under a mutex and runs them in batches.
 */
#include "engine/core/Dispatcher.h"

namespace engine {

void Dispatcher::post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

void Dispatcher::run_pending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    // Run unlocked, so an action may itself post; what it posts waits for the next batch.
    for (auto& action : batch) action();
}

std::size_t Dispatcher::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
