#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include <sys/types.h>

struct SDL_Renderer;

namespace engine::sdl {

// What SDL's accelerated renderer turned out to be on this machine.
struct RendererProbeAnswer {
    enum class Found {
        Accelerated,    // made: `name` is SDL's name for it, `gl_renderer` the OpenGL GL_RENDERER (empty if not OpenGL)
        NoAccelerated,  // SDL could make no accelerated renderer here
        Unknown,        // the probe gave no answer (it failed, or took too long)
    };
    Found found = Found::Unknown;
    std::string name;
    std::string gl_renderer;

    // What `renderer` is: Accelerated with its names, or NoAccelerated when null.
    static RendererProbeAnswer of(SDL_Renderer* renderer);
    // The probe's one line ("accelerated\tNAME\tGL_RENDERER" or "none"); Unknown for anything else.
    static RendererProbeAnswer parse(std::string_view line);
    std::string line() const;
};

// Makes an accelerated renderer in a short-lived child process and reads back what it was.
// Asking in the game's own process would load the OpenGL driver into it for good, even when
// the answer is to draw in software: Mesa's llvmpipe and LLVM are about 60 MB of a window's
// memory. The child is a fork of this process, so start the probe before any thread does
// (a fork copies only the calling thread, and a lock another thread held would stay held).
class RendererProbe {
public:
    // Null when no child could be started (the reason logged).
    static std::unique_ptr<RendererProbe> start();
    ~RendererProbe();  // a child still running is killed and reaped
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;

    // The child's answer, waiting for it at most `timeout` (Unknown after that). Asked once.
    RendererProbeAnswer answer(std::chrono::milliseconds timeout);

private:
    RendererProbe(pid_t child, int from_child) : child_(child), from_child_(from_child) {}
    void reap(bool kill_first);

    pid_t child_;
    int from_child_;
};

}  // namespace engine::sdl
