#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/sdl/AskedTwoFramesRunning.h"
#include "engine/sdl/UseClock.h"

struct SDL_Texture;

namespace engine::sdl {

// Pictures kept as textures (or as pixels in memory) by what they show (a key the drawing gives), so a creature's
// frame is painted once and then only copied. Bounded: pictures unused for a while go,
// and past the byte budget the least recently used go first. What a newly loaded scene's
// first frame shows (the board's tiles and creatures, the HUD) is kept until the next
// scene's first frame however long it goes unused, within the budget: the next level and a
// retry load the same board again after a battle and its result panel, which hide it for
// longer than that.
class SdlPictureCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;  // owned by the cache
        std::vector<std::uint32_t> pixels;  // or, for a software-rendered screen, premultiplied 0xAARRGGBB
        glm::ivec2 offset{0};            // of the texture's top left from the picture's origin, in texture pixels
        glm::ivec2 size{0};              // of the texture: the part of the picture that was painted
        LastUse use;
        std::size_t bytes() const { return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4u; }
    };

    explicit SdlPictureCache(std::size_t budget_bytes);
    ~SdlPictureCache();
    SdlPictureCache(const SdlPictureCache&) = delete;
    SdlPictureCache& operator=(const SdlPictureCache&) = delete;

    // The picture kept under `key`, marked as used this frame; null when there is none.
    const Picture* find(std::uint64_t key);
    // Keeps `picture` (taking its texture) under `key`, as used this frame.
    const Picture& keep(std::uint64_t key, Picture picture);
    // Notes that a drawing with `key` was asked for this frame; true when it was asked for
    // in the frame before too. A drawing that stays the same from frame to frame is worth
    // keeping; one that changes every frame (a bar moving with its creature) is not.
    bool seen_last_frame(std::uint64_t key);
    // Called once a frame: lets go of pictures not used for a while or over the budget.
    void end_frame();
    // This frame is a newly loaded scene's first: what it uses, before or after this call,
    // is kept for the scene.
    void scene_loaded();

    std::size_t size() const { return pictures_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }
    // Pictures kept since the cache was made: each one a picture painted.
    std::uint64_t made() const { return made_; }

private:
    void drop(std::uint64_t key);

    std::size_t budget_;
    std::unordered_map<std::uint64_t, Picture> pictures_;
    std::size_t bytes_ = 0;
    UseClock clock_;
    std::uint64_t made_ = 0;
    AskedTwoFramesRunning<std::unordered_set<std::uint64_t>> seen_;
};

}  // namespace engine::sdl
