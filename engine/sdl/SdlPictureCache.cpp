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
    it->second.last_used = frame_;
    return &it->second;
}

const SdlPictureCache::Picture& SdlPictureCache::keep(std::uint64_t key, Picture picture) {
    if (pictures_.contains(key)) drop(key);
    picture.last_used = frame_;
    bytes_ += picture.bytes();
    ++made_;
    return pictures_[key] = std::move(picture);
}

bool SdlPictureCache::seen_last_frame(std::uint64_t key) { return seen_.ask(key); }

void SdlPictureCache::end_frame() {
    ++frame_;
    seen_.end_frame();
    std::uint64_t oldest = frame_;
    for (const auto& [key, p] : pictures_) oldest = std::min(oldest, p.last_used);
    if (bytes_ <= budget_ && frame_ - oldest <= kKeepFrames) return;  // most frames: nothing to let go
    std::vector<std::pair<std::uint64_t, std::uint64_t>> by_age;  // last used, key
    by_age.reserve(pictures_.size());
    for (const auto& [key, p] : pictures_) by_age.emplace_back(p.last_used, key);
    std::sort(by_age.begin(), by_age.end());
    for (const auto& [last_used, key] : by_age) {
        if (frame_ - last_used <= kKeepFrames && bytes_ <= budget_) break;
        drop(key);
    }
}

void SdlPictureCache::drop(std::uint64_t key) {
    const auto it = pictures_.find(key);
    bytes_ -= it->second.bytes();
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    pictures_.erase(it);
}

}  // namespace engine::sdl
