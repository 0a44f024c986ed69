#pragma once

namespace engine::sdl {

// What was asked for this frame and in the frame before: a drawing asked for the same two
// frames running is steady and worth keeping in its own texture, one that changes every
// frame (a bar moving with its creature, a fading line) is not. `Set` holds the keys.
template <class Set>
class AskedTwoFramesRunning {
public:
    // Notes that `key` was asked for this frame; true when it was asked for in the frame before too.
    bool ask(const typename Set::key_type& key) {
        now_.insert(key);
        return before_.contains(key);
    }
    // Called once a frame: this frame's keys become the frame before's.
    void end_frame() {
        before_.swap(now_);
        now_.clear();
    }

private:
    Set now_, before_;
};

}  // namespace engine::sdl
