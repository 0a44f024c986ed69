#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdl/RendererProbe.h"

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
    // Why the window draws in software, for `kind` and what the probe found; empty when the
    // accelerated renderer is to be made (and, for Auto, looked at once made).
    static std::optional<std::string> software_reason(RendererKind kind, const RendererProbeAnswer& probe);

    // The window's renderer as `kind` asks, Auto deciding on what `probe` (when given) finds;
    // SDL's software renderer when no accelerated one can be made. Logs which one draws and
    // why; null (with SDL's reason logged) if none.
    static SDL_Renderer* create(SDL_Window* window, RendererKind kind, RendererProbe* probe);
};

}  // namespace engine::sdl
