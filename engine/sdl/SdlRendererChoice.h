#pragma once
#include <optional>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace engine::sdl {

// Which renderer draws a window: SDL's accelerated one, SDL's software one, or the
// accelerated one unless its OpenGL is a software rasteriser (llvmpipe and the like
// draw a battle several times slower than SDL's own software renderer).
enum class RendererKind { Auto, Software, Gpu };

class SdlRendererChoice {
public:
    // "auto", "software" or "gpu"; empty for anything else.
    static std::optional<RendererKind> named(std::string_view name);
    // Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser running on the CPU.
    static bool is_software_rasteriser(std::string_view gl_renderer);

    // The window's renderer as `kind` asks; SDL's software renderer when no accelerated one
    // can be made. Logs which one draws and why; null (with SDL's reason logged) if none.
    static SDL_Renderer* create(SDL_Window* window, RendererKind kind);

private:
    // GL_RENDERER of the OpenGL context `renderer` draws with; empty when it draws another way.
    static std::string gl_renderer_of(SDL_Renderer* renderer);
};

}  // namespace engine::sdl
