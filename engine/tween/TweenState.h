#pragma once

namespace engine {

// The part of a tween that routines can wait on: alive until it completes or is killed.
class TweenState {
public:
    virtual ~TweenState() = default;
    virtual bool is_alive() const = 0;
};

}  // namespace engine
