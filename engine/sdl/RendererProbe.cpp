/*
 * Finds out which accelerated renderer SDL makes, without making one in the calling process. A
 * forked child creates it behind a hidden window, writes one line about it to a pipe and exits;
 * the parent reads until the pipe closes or the time runs out, then reaps the child. The two sides
 * share the text form that line() writes and parse() reads, so those must change together.
 */
#include "engine/sdl/RendererProbe.h"

#include <SDL.h>
#include <poll.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::sdl {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, asked without linking OpenGL

// In the child: make a hidden window's accelerated renderer and say what it is.
RendererProbeAnswer probe_here() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return RendererProbeAnswer::of(nullptr);
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16, SDL_WINDOW_HIDDEN);
    return RendererProbeAnswer::of(window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr);
}

// A write can be cut short or interrupted by a signal, so it continues from where it stopped. On
// an error it gives up, and a line cut before its second tab parses as Unknown.
void write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

RendererProbeAnswer RendererProbeAnswer::of(SDL_Renderer* renderer) {
    RendererProbeAnswer answer;
    answer.found = Found::NoAccelerated;
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return answer;
    answer.found = Found::Accelerated;
    answer.name = info.name;
    // SDL's OpenGL renderers leave their context current once made.
    using GetString = const unsigned char* (*)(unsigned);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // The prefix also matches names such as opengles2. The context check matters because
    // glGetString has no meaning without a current one.
    if (answer.name.starts_with("opengl") && get_string && SDL_GL_GetCurrentContext())
        if (const unsigned char* gl = get_string(kGlRenderer)) answer.gl_renderer = reinterpret_cast<const char*>(gl);
    return answer;
}

RendererProbeAnswer RendererProbeAnswer::parse(std::string_view line) {
    RendererProbeAnswer answer;
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line == "none") {
        answer.found = Found::NoAccelerated;
        return answer;
    }
    constexpr std::string_view kAccelerated = "accelerated\t";
    if (!line.starts_with(kAccelerated)) return answer;
    line.remove_prefix(kAccelerated.size());
    const std::size_t tab = line.find('\t');
    // Both tabs must be there and the name not empty, or the answer stays Unknown. Nothing after
    // the second tab is fine, as for a renderer that is not OpenGL.
    if (tab == std::string_view::npos || tab == 0) return answer;
    answer.found = Found::Accelerated;
    answer.name = line.substr(0, tab);
    answer.gl_renderer = line.substr(tab + 1);
    return answer;
}

std::string RendererProbeAnswer::line() const {
    if (found == Found::NoAccelerated) return "none\n";
    if (found == Found::Accelerated) return "accelerated\t" + name + "\t" + gl_renderer + "\n";
    return "\n";
}

std::unique_ptr<RendererProbe> RendererProbe::start() {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        spdlog::warn("renderer probe: no pipe ({})", std::strerror(errno));
        return nullptr;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        spdlog::warn("renderer probe: no child process ({})", std::strerror(errno));
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        return nullptr;
    }
    if (child == 0) {
        ::close(pipe_ends[0]);
        write_all(pipe_ends[1], probe_here().line());
        ::_exit(0);  // nothing of the game's to tidy up or flush in this copy of it
    }
    ::close(pipe_ends[1]);
    // The parent's own write end had to be closed first: while a copy of it stays open, read never
    // reports the end and answer() would run to its timeout.
    return std::unique_ptr<RendererProbe>(new RendererProbe(child, pipe_ends[0]));
}

RendererProbe::~RendererProbe() { reap(true); }

// Setting both fields to -1 makes a second call do nothing, so the destructor can follow answer().
// Without the kill, the wait below lasts as long as the child does.
void RendererProbe::reap(bool kill_first) {
    if (from_child_ >= 0) ::close(from_child_);
    from_child_ = -1;
    if (child_ <= 0) return;
    if (kill_first) ::kill(child_, SIGKILL);
    while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
    child_ = -1;
}

RendererProbeAnswer RendererProbe::answer(std::chrono::milliseconds timeout) {
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool ended = false;
    while (from_child_ >= 0 && !ended) {
        // Worked out afresh each round, so signals and partial reads do not stretch the total
        // wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd wait_for{from_child_, POLLIN, 0};
        const int ready = ::poll(&wait_for, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[512];
        const ssize_t n = ::read(from_child_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ended = true;  // the child closed its end: it has said everything
        else said.append(buffer, static_cast<std::size_t>(n));
    }
    if (!ended) spdlog::warn("renderer probe: no answer within {} ms", timeout.count());
    reap(!ended);
    // A child that died without writing leaves an empty text, which parses as Unknown too.
    return ended ? RendererProbeAnswer::parse(said) : RendererProbeAnswer{};
}

}  // namespace engine::sdl
