/*
 * Holds painted pictures in a map by key, with a running byte total that keep() raises and drop()
 * lowers. find() and keep() stamp a picture's last use through one shared clock; end_frame()
 * advances that clock, then evicts by age. A pointer or reference handed out lasts only until its
 * picture is dropped, so it must not be held across end_frame().
 */
#include "engine/sdl/SdlPictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace engine::sdl {

namespace {
constexpr std::uint64_t kKeepFrames = 600;  // a picture unused for ten seconds goes
}  // namespace

SdlPictureCache::SdlPictureCache(std::size_t budget_bytes) : budget_(budget_bytes) {}

SdlPictureCache::~SdlPictureCache() {
    for (auto& [key, p] : pictures_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

const SdlPictureCache::Picture* SdlPictureCache::find(std::uint64_t key) {
    const auto it = pictures_.find(key);
    if (it == pictures_.end()) return nullptr;
    clock_.used(it->second.use);
    return &it->second;
}

const SdlPictureCache::Picture& SdlPictureCache::keep(std::uint64_t key, Picture picture) {
    // Replacing goes through drop() so that the old texture is destroyed and its bytes leave the
    // total.
    if (pictures_.contains(key)) drop(key);
    picture.use = {};
    clock_.used(picture.use);
    bytes_ += picture.bytes();
    ++made_;
    return pictures_[key] = std::move(picture);
}

bool SdlPictureCache::seen_last_frame(std::uint64_t key) { return seen_.ask(key); }

void SdlPictureCache::end_frame() {
    clock_.next_frame();
    seen_.end_frame();
    const bool any_unused =
        std::any_of(pictures_.begin(), pictures_.end(), [this](const auto& entry) { return clock_.unused_for(entry.second.use, kKeepFrames); });
    if (bytes_ <= budget_ && !any_unused) return;  // most frames: nothing to let go
    std::vector<std::pair<std::uint64_t, std::uint64_t>> by_age;  // last used, key
    by_age.reserve(pictures_.size());
    for (const auto& [key, p] : pictures_) by_age.emplace_back(p.use.frame, key);
    std::sort(by_age.begin(), by_age.end());
    // Walks copied keys, oldest first, so drop() can erase from the map meanwhile.
    for (const auto& [last_used, key] : by_age) {
        // Within budget at frame 1000, a picture last used at 399 is 601 frames old and is looked
        // at; one from 400 ends the loop.
        if (bytes_ <= budget_ && clock_.frame() - last_used <= kKeepFrames) break;  // the rest are newer
        if (bytes_ <= budget_ && pictures_.at(key).use.for_scene) continue;
        drop(key);
    }
}

void SdlPictureCache::scene_loaded() {
    clock_.scene_loaded();
    for (auto& [key, p] : pictures_) clock_.renew(p.use);
}

// The key must be present: the lookup is used unchecked.
void SdlPictureCache::drop(std::uint64_t key) {
    const auto it = pictures_.find(key);
    bytes_ -= it->second.bytes();
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    pictures_.erase(it);
}

}  // namespace engine::sdl
