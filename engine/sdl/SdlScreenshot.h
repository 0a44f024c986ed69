#pragma once
#include <string>

struct SDL_Renderer;

namespace engine::sdl {

// Reads back what a renderer has drawn and writes it as a PNG.
class SdlScreenshot {
public:
    // False with a logged reason (naming the file) when it cannot be read or written.
    static bool save(SDL_Renderer* renderer, const std::string& path);
};

}  // namespace engine::sdl
