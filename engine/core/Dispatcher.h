#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from other threads to the frame thread: posted actions run at the
// start of the next frame, in the order posted.
class Dispatcher {
public:
    void post(std::function<void()> action);
    void run_pending();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
