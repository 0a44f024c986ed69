/*
 * Keeps painted textures by key, with their total bytes. find and keep stamp an entry with the
 * current frame; end_frame moves that count on and drops the least recently used entries.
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
    for (auto& [key, p] : pictures_) SDL_DestroyTexture(p.texture);
}

const SdlPictureCache::Picture* SdlPictureCache::find(std::uint64_t key) {
    const auto it = pictures_.find(key);
    if (it == pictures_.end()) return nullptr;
    it->second.last_used = frame_;
    return &it->second;
}

const SdlPictureCache::Picture& SdlPictureCache::keep(std::uint64_t key, Picture picture) {
    if (pictures_.contains(key)) drop(key);
    picture.last_used = frame_;
    bytes_ += picture.bytes();
    ++made_;
    return pictures_[key] = picture;
}

void SdlPictureCache::end_frame() {
    ++frame_;
    const bool over_budget = bytes_ > budget_;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> by_age;  // last used, key
    for (auto& [key, p] : pictures_) by_age.emplace_back(p.last_used, key);
    std::sort(by_age.begin(), by_age.end());
    for (auto& [last_used, key] : by_age) {
        const bool stale = frame_ - last_used > kKeepFrames;
        // Sorted oldest first, so the first picture that may stay ends the loop. An over-budget
        // cache is trimmed to three quarters: with a budget of 100 MB, 110 MB shrinks to 75 or
        // less.
        if (!stale && !(over_budget && bytes_ > budget_ * 3 / 4)) break;
        drop(key);
    }
}

// `key` must be present, as both callers make sure: the iterator is used unchecked.
void SdlPictureCache::drop(std::uint64_t key) {
    const auto it = pictures_.find(key);
    bytes_ -= it->second.bytes();
    SDL_DestroyTexture(it->second.texture);
    pictures_.erase(it);
}

}  // namespace engine::sdl
