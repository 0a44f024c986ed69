#pragma once
#include <cstdint>

namespace engine::sdl {

// When a kept drawing (a picture, a text line, a font size) was last used, and whether the
// first frame of the scene loaded last used it.
struct LastUse {
    std::uint64_t frame = 0;
    bool for_scene = false;
};

// The frames a cache counts its drawings' use by. What a newly loaded scene's first frame uses
// is kept until the next scene's first frame however long it goes unused: the next level and a
// retry load the same board and HUD again after a battle and its result panel, which hide them
// for longer than a cache keeps what goes unused.
class UseClock {
public:
    std::uint64_t frame() const { return frame_; }
    void next_frame() { ++frame_; }
    // Notes that a drawing is used this frame.
    void used(LastUse& use) const {
        use.frame = frame_;
        if (frame_ == scene_first_frame_) use.for_scene = true;
    }
    // This frame is a newly loaded scene's first: each kept drawing is then `renewed`.
    void scene_loaded() { scene_first_frame_ = frame_; }
    // At a scene's first frame: what this frame has used so far is the new scene's, the rest no longer.
    void renew(LastUse& use) const { use.for_scene = use.frame == frame_; }
    // Gone unused for more than `frames`, and not kept for the scene.
    bool unused_for(const LastUse& use, std::uint64_t frames) const { return !use.for_scene && frame_ - use.frame > frames; }

private:
    std::uint64_t frame_ = 0;
    std::uint64_t scene_first_frame_ = ~std::uint64_t{0};  // none yet
};

}  // namespace engine::sdl
