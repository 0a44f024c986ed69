#pragma once
#include <optional>

namespace engine {

// Whether the device has a network connection: a non-loopback interface that is up.
// Tests and the console override it.
class Reachability {
public:
    bool is_reachable() const;
    void set_override(std::optional<bool> reachable) { override_ = reachable; }
    std::optional<bool> override_value() const { return override_; }

private:
    std::optional<bool> override_;
};

}  // namespace engine
