#pragma once
#include <chrono>
#include <optional>

namespace engine {

// Whether the device has a network connection: a non-loopback interface that is up.
// Tests and the console override it. The machine is asked at most twice a second: the
// game watches connectivity every frame, and asking costs a system call.
class Reachability {
public:
    bool is_reachable() const;
    void set_override(std::optional<bool> reachable) { override_ = reachable; }
    std::optional<bool> override_value() const { return override_; }

private:
    static bool ask_the_machine();
    std::optional<bool> override_;
    mutable std::optional<std::chrono::steady_clock::time_point> asked_at_;
    mutable bool last_answer_ = false;
};

}  // namespace engine
