#include "engine/sdl/SdlRendererChoice.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace engine::sdl {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, asked without linking OpenGL

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

SDL_Renderer* software(SDL_Window* window, std::string_view why) {
    // SDL would otherwise show the software renderer's frames through an OpenGL texture, which
    // on a software rasteriser costs more than drawing them and loads Mesa and LLVM (about
    // 100 MB of a window's memory): they go straight to the window instead.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer) spdlog::info("renderer: software ({})", why);
    else spdlog::error("window: no renderer: {}", SDL_GetError());
    return renderer;
}

}  // namespace

std::optional<RendererKind> SdlRendererChoice::named(std::string_view name) {
    if (name == "auto") return RendererKind::Auto;
    if (name == "software") return RendererKind::Software;
    if (name == "gpu") return RendererKind::Gpu;
    return std::nullopt;
}

bool SdlRendererChoice::is_software_rasteriser(std::string_view gl_renderer) {
    // Mesa's llvmpipe, softpipe and swrast, OpenSWR, and the generic name Mesa and others give.
    static constexpr std::array<std::string_view, 5> kMarks = {"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                               "swr ("};
    const std::string name = lower(gl_renderer);
    return std::any_of(kMarks.begin(), kMarks.end(), [&](std::string_view mark) { return name.find(mark) != std::string::npos; });
}

std::string SdlRendererChoice::gl_renderer_of(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return {};
    // SDL's OpenGL renderers leave their context current once made.
    using GetString = const unsigned char* (*)(unsigned);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get_string || !SDL_GL_GetCurrentContext()) return {};
    const unsigned char* name = get_string(kGlRenderer);
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

SDL_Renderer* SdlRendererChoice::create(SDL_Window* window, RendererKind kind) {
    if (kind == RendererKind::Software) return software(window, "asked for");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        spdlog::warn("window: no accelerated renderer ({})", SDL_GetError());
        return software(window, "no accelerated renderer");
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    const std::string gl = gl_renderer_of(renderer);
    if (kind == RendererKind::Auto && is_software_rasteriser(gl)) {
        SDL_DestroyRenderer(renderer);
        return software(window, fmt::format("the only OpenGL is {}, a software rasteriser", gl));
    }
    spdlog::info("renderer: gpu ({}{}{})", info.name, gl.empty() ? "" : " on ", gl);
    return renderer;
}

}  // namespace engine::sdl
