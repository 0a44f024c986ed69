#include "engine/sdl/SdlRendererChoice.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cctype>

namespace engine::sdl {

namespace {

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

std::optional<std::string> SdlRendererChoice::software_reason(RendererKind kind, const RendererProbeAnswer& probe) {
    using Found = RendererProbeAnswer::Found;
    if (kind == RendererKind::Software) return "asked for";
    if (kind == RendererKind::Gpu) return std::nullopt;
    if (probe.found == Found::NoAccelerated) return "no accelerated renderer";
    if (probe.found == Found::Accelerated && is_software_rasteriser(probe.gl_renderer))
        return fmt::format("the only OpenGL is {}, a software rasteriser", probe.gl_renderer);
    return std::nullopt;
}

SDL_Renderer* SdlRendererChoice::create(SDL_Window* window, RendererKind kind, RendererProbe* probe) {
    // A probe that gives no answer in time leaves Auto to look at the accelerated renderer in this process.
    constexpr std::chrono::milliseconds kProbeWait{3000};
    const RendererProbeAnswer probed = kind == RendererKind::Auto && probe ? probe->answer(kProbeWait) : RendererProbeAnswer{};
    if (auto why = software_reason(kind, probed)) return software(window, *why);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        spdlog::warn("window: no accelerated renderer ({})", SDL_GetError());
        return software(window, "no accelerated renderer");
    }
    const RendererProbeAnswer made = RendererProbeAnswer::of(renderer);
    if (auto why = software_reason(kind, made)) {
        SDL_DestroyRenderer(renderer);
        return software(window, *why);
    }
    spdlog::info("renderer: gpu ({}{}{})", made.name, made.gl_renderer.empty() ? "" : " on ", made.gl_renderer);
    return renderer;
}

}  // namespace engine::sdl
