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
    used(it->second);
    return &it->second;
}

void SdlPictureCache::used(Picture& picture) {
    picture.last_used = frame_;
    if (frame_ == scene_first_frame_) picture.kept_for_scene = true;
}

const SdlPictureCache::Picture& SdlPictureCache::keep(std::uint64_t key, Picture picture) {
    if (pictures_.contains(key)) drop(key);
    picture.kept_for_scene = false;
    used(picture);
    bytes_ += picture.bytes();
    ++made_;
    return pictures_[key] = std::move(picture);
}

bool SdlPictureCache::seen_last_frame(std::uint64_t key) { return seen_.ask(key); }

void SdlPictureCache::end_frame() {
    ++frame_;
    seen_.end_frame();
    std::uint64_t oldest = frame_;  // of the pictures that may go for being unused
    for (const auto& [key, p] : pictures_)
        if (!p.kept_for_scene) oldest = std::min(oldest, p.last_used);
    if (bytes_ <= budget_ && frame_ - oldest <= kKeepFrames) return;  // most frames: nothing to let go
    std::vector<std::pair<std::uint64_t, std::uint64_t>> by_age;  // last used, key
    by_age.reserve(pictures_.size());
    for (const auto& [key, p] : pictures_) by_age.emplace_back(p.last_used, key);
    std::sort(by_age.begin(), by_age.end());
    for (const auto& [last_used, key] : by_age) {
        if (bytes_ <= budget_ && frame_ - last_used <= kKeepFrames) break;  // the rest are newer
        if (bytes_ <= budget_ && pictures_.at(key).kept_for_scene) continue;
        drop(key);
    }
}

void SdlPictureCache::scene_loaded() {
    scene_first_frame_ = frame_;
    for (auto& [key, p] : pictures_) p.kept_for_scene = p.last_used == frame_;
}

void SdlPictureCache::drop(std::uint64_t key) {
    const auto it = pictures_.find(key);
    bytes_ -= it->second.bytes();
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    pictures_.erase(it);
}

}  // namespace engine::sdl
