#include "engine/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

namespace engine::sdl {

bool SdlScreenshot::save(SDL_Renderer* renderer, const std::string& path, Vision vision) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        spdlog::error("screenshot {}: no frame to save", path);
        return false;
    }
    SDL_RenderFlush(renderer);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!shot) {
        spdlog::error("screenshot {}: {}", path, SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch) == 0;
    if (!ok) spdlog::error("screenshot {}: cannot read the frame: {}", path, SDL_GetError());
    if (ok) {
        // The frame is opaque; keep the file so whatever the renderer left in alpha.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        auto* px = static_cast<Uint8*>(shot->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[y * shot->pitch + x * 4 + 3] = 255;
        for (int y = 0; y < h; ++y)
            simulate_vision(vision, {reinterpret_cast<std::uint32_t*>(px + y * shot->pitch), static_cast<std::size_t>(w)}, true);
        // The file is closed here, not inside the PNG writer, because a full disk often shows only when the
        // last buffered bytes go out at close.
        SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
        ok = out != nullptr && IMG_SavePNG_RW(shot, out, 0) == 0;
        if (out != nullptr && SDL_RWclose(out) != 0) ok = false;
        if (!ok) spdlog::error("screenshot {}: cannot write the file: {}", path, SDL_GetError());
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine::sdl
