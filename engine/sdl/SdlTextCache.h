#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "engine/sdl/AskedTwoFramesRunning.h"
#include "engine/sdl/UseClock.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// DejaVu Sans (regular and bold) at any pixel size, and a cache of rendered lines:
// counters and captions repeat frame after frame, so each distinct line is rasterised
// once and reused until it has gone unused for a while. A line drawn the same two frames
// running is rendered in its colour and alpha, so it copies without the per-pixel tint
// SDL's software renderer would pay. The lines and font sizes a newly loaded scene's first
// frame uses are kept until the next scene's first frame however long they go unused
// (within the budget): the next level and a retry load the same HUD again after a battle
// and its result panel, which hide most of it.
class SdlTextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;  // in its colour and alpha
        std::vector<std::uint8_t> coverage;  // or, for a software-rendered screen, each pixel's share of the glyphs
        int width = 0, height = 0;
    };
    // A line to copy and the colour to tint it by as it is copied (0xRRGGBBAA; white: none).
    struct Copy {
        const Line* line = nullptr;
        std::uint32_t tint = 0xFFFFFFFF;
    };

    // `renderer` may be null for measuring only.
    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    bool has_fonts() const { return fonts_ok_; }
    // Width and line height in pixels of one line at an em size of `pixel_size`.
    glm::vec2 measure(std::string_view utf8, float pixel_size, bool bold);
    // The line in `rgba` (0xRRGGBBAA), or no line when it cannot be drawn (no font, empty
    // text): rendered in that colour once it is drawn two frames running, until then the
    // white line to be tinted.
    Copy line(std::string_view utf8, float pixel_size, bool bold, std::uint32_t rgba);
    // The line as the share of each pixel its glyphs cover, to be laid on a software-rendered
    // screen in `rgba` by our own blit (the copy's tint): one line serves every colour and fade.
    Copy coverage(std::string_view utf8, float pixel_size, bool bold, std::uint32_t rgba);
    // Called once a frame: drops lines not drawn for a while.
    void end_frame();
    // This frame is a newly loaded scene's first: what it uses, before or after this call,
    // is kept for the scene.
    void scene_loaded();
    std::size_t cached_lines() const { return lines_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    TTF_Font* font(int point_size, bool bold);
    using Key = std::tuple<int, bool, std::uint32_t, std::string>;  // points, bold, rgba, text
    const Line* rendered(Key key);
    static int point_size_for(float pixel_size);

    SDL_Renderer* renderer_;
    // Each font file read once: every size opens from these bytes instead of from the disk.
    std::vector<unsigned char> regular_bytes_;
    std::vector<unsigned char> bold_bytes_;
    bool ttf_started_ = false;
    bool fonts_ok_ = false;
    struct OpenFont {
        TTF_Font* font = nullptr;  // null: it could not be opened
        LastUse use;
    };
    std::map<std::pair<int, bool>, OpenFont> fonts_;
    struct Entry {
        Line line;
        LastUse use;
        std::size_t bytes() const {
            return static_cast<std::size_t>(line.width) * static_cast<std::size_t>(line.height) * (line.texture ? 4u : 1u);
        }
    };
    using Lines = std::map<Key, Entry, std::less<>>;
    // Lets go of lines not drawn for a while, then of the oldest while over the budget.
    void let_go();
    Lines::iterator drop(Lines::iterator it);

    Lines lines_;
    std::size_t bytes_ = 0;
    int rendered_this_frame_ = 0;  // lines rendered in their colour this frame
    AskedTwoFramesRunning<std::set<Key, std::less<>>> asked_;  // translucent lines asked for this frame and the one before
    UseClock clock_;
};

}  // namespace engine::sdl
