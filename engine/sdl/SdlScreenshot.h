#pragma once
#include <string>

#include "engine/render/ColorVision.h"

struct SDL_Renderer;

namespace engine::sdl {

// Reads back what a renderer has drawn and writes it as a PNG.
class SdlScreenshot {
public:
    // False with a logged reason (naming the file) when it cannot be read or written.
    // `vision`: the picture as a player with that colour vision sees it.
    static bool save(SDL_Renderer* renderer, const std::string& path, Vision vision = Vision::Normal);
};

}  // namespace engine::sdl
