#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine::sdl {

namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// DejaVu Sans's line is about 1.164 em tall.
constexpr float kLineHeightPerEm = 1.164f;
// A line not drawn for this many frames is let go (half a second): a battle's coin texts,
// each in its colours and sizes, would otherwise hold megabytes after they have gone.
constexpr std::uint64_t kKeepFrames = 30;
constexpr std::size_t kMaxLines = 2048;
constexpr std::uint64_t kKeepFontFrames = 60;  // a font size unused for a second is closed
// Lines kept at most: a battle shows its coin texts large, each in a few colours.
constexpr std::size_t kBudget = 3u << 20;
constexpr int kRenderedPerFrame = 4;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kCoverage = 0;  // the key's colour of a line kept as coverage (no text is drawn invisible)

// A file that cannot be opened gives an empty vector, which font() takes as a failure.
std::vector<unsigned char> read_file(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // SDL_ttf counts its starts and stops, so every cache may start and stop it.
    if (TTF_Init() != 0) {
        spdlog::error("text: SDL_ttf failed to start: {}", TTF_GetError());
        return;
    }
    ttf_started_ = true;
    regular_bytes_ = read_file(kRegularFont);
    bold_bytes_ = read_file(kBoldFont);
    fonts_ok_ = font(24, false) != nullptr && font(24, true) != nullptr;
}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : lines_)
        if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
    for (auto& [key, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
    if (ttf_started_) TTF_Quit();
}

int SdlTextCache::point_size_for(float pixel_size) {
    return std::clamp(static_cast<int>(std::lround(pixel_size)), 1, 512);
}

TTF_Font* SdlTextCache::font(int point_size, bool bold) {
    const auto key = std::make_pair(point_size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        clock_.used(it->second.use);
        return it->second.font;
    }
    const std::vector<unsigned char>& bytes = bold ? bold_bytes_ : regular_bytes_;
    TTF_Font* f = bytes.empty() ? nullptr
                                : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, point_size);
    if (!f) spdlog::error("text: cannot open font {}: {}", bold ? kBoldFont : kRegularFont, TTF_GetError());
    clock_.used((fonts_[key] = {f}).use);
    return f;
}

glm::vec2 SdlTextCache::measure(std::string_view utf8, float pixel_size, bool bold) {
    const float line_height = pixel_size * kLineHeightPerEm;
    // Counts bytes, not characters: 10 bytes at 24 pixels give 132.
    if (!fonts_ok_) return {0.55f * pixel_size * static_cast<float>(utf8.size()), line_height};  // still lays out
    const int points = point_size_for(pixel_size);
    TTF_Font* f = font(points, bold);
    if (!f) return {0.0f, line_height};
    // At 15.4 pixels the font opens at 15 points, so its width is multiplied by about 1.027.
    const float ratio = pixel_size / static_cast<float>(points);  // the point size is rounded
    int w = 0, h = 0;
    const std::string text(utf8);
    if (!text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, &h);
    return {static_cast<float>(w) * ratio, line_height};
}

SdlTextCache::Copy SdlTextCache::line(std::string_view utf8, float pixel_size, bool bold, std::uint32_t rgba) {
    if (!fonts_ok_ || !renderer_ || utf8.empty()) return {};
    const int points = point_size_for(pixel_size);
    Key key(points, bold, rgba, std::string(utf8));
    if (rgba == kWhite || lines_.contains(key)) return {rendered(std::move(key))};
    // A line first drawn is the white one tinted as it is copied, shared by all its colours:
    // a scene just loaded draws every caption and its shadow at once. One drawn the same two
    // frames running is rendered in its colour and alpha, a few a frame; a fading line, which
    // changes its alpha every frame, stays the white one tinted.
    const bool steady = asked_.ask(key);
    if (steady && rendered_this_frame_ < kRenderedPerFrame) {
        ++rendered_this_frame_;
        return {rendered(std::move(key))};
    }
    std::get<2>(key) = kWhite;
    return {rendered(std::move(key)), rgba};
}

SdlTextCache::Copy SdlTextCache::coverage(std::string_view utf8, float pixel_size, bool bold, std::uint32_t rgba) {
    if (!fonts_ok_ || utf8.empty()) return {};
    return {rendered(Key(point_size_for(pixel_size), bold, kCoverage, std::string(utf8))), rgba};
}

const SdlTextCache::Line* SdlTextCache::rendered(Key key) {
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        TTF_Font* f = font(std::get<0>(key), std::get<1>(key));
        if (!f) return nullptr;
        const bool as_coverage = std::get<2>(key) == kCoverage;
        const std::uint32_t rgba = as_coverage ? kWhite : std::get<2>(key);
        const SDL_Color color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16 & 0xFF), static_cast<Uint8>(rgba >> 8 & 0xFF),
                              static_cast<Uint8>(rgba & 0xFF)};
        SDL_Surface* surface = TTF_RenderUTF8_Blended(f, std::get<3>(key).c_str(), color);
        if (!surface) return nullptr;
        Entry entry;
        entry.line.width = surface->w;
        entry.line.height = surface->h;
        if (as_coverage) {
            // SDL_ttf's blended lines are 32-bit ARGB; the glyphs' share is the alpha.
            entry.line.coverage.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
            for (int y = 0; y < surface->h; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
                for (int x = 0; x < surface->w; ++x)
                    entry.line.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w) + static_cast<std::size_t>(x)] =
                        static_cast<std::uint8_t>(row[x] >> 24);
            }
        } else {
            entry.line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        }
        SDL_FreeSurface(surface);
        if (!as_coverage && !entry.line.texture) return nullptr;
        if (entry.line.texture) SDL_SetTextureBlendMode(entry.line.texture, SDL_BLENDMODE_BLEND);
        if (lines_.size() >= kMaxLines) let_go();
        bytes_ += entry.bytes();
        it = lines_.emplace(std::move(key), std::move(entry)).first;
    }
    clock_.used(it->second.use);
    return &it->second.line;
}

void SdlTextCache::end_frame() {
    clock_.next_frame();
    asked_.end_frame();
    rendered_this_frame_ = 0;
    let_go();
}

void SdlTextCache::scene_loaded() {
    clock_.scene_loaded();
    for (auto& [key, f] : fonts_) clock_.renew(f.use);
    for (auto& [key, entry] : lines_) clock_.renew(entry.use);
}

void SdlTextCache::let_go() {
    // Each size is a font of its own with its glyphs: a battle's coin texts, seen from many
    // distances, would keep dozens open.
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (clock_.unused_for(it->second.use, kKeepFontFrames)) {
            if (it->second.font) TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (clock_.unused_for(it->second.use, kKeepFrames) || lines_.size() > kMaxLines) it = drop(it);
        else ++it;
    }
    if (bytes_ <= kBudget) return;
    // Over the budget the least recently drawn go first, never one drawn in the last frame.
    std::vector<std::pair<std::uint64_t, decltype(lines_)::iterator>> by_age;
    for (auto it = lines_.begin(); it != lines_.end(); ++it) by_age.emplace_back(it->second.use.frame, it);
    std::sort(by_age.begin(), by_age.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [last_used, it] : by_age) {
        if (bytes_ <= kBudget || last_used + 1 >= clock_.frame()) break;
        drop(it);
    }
}

SdlTextCache::Lines::iterator SdlTextCache::drop(Lines::iterator it) {
    bytes_ -= it->second.bytes();
    if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
    return lines_.erase(it);
}

}  // namespace engine::sdl
