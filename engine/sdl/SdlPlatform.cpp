/*
 * Opens a window or an offscreen target, feeds SDL's events to the engine and drives the frame
 * loop. open() comes first and sets up the SDL side; attach_renderer() then gives the engine a
 * renderer drawing on that target and keeps a plain pointer to it. run() repeats frame(), which
 * pumps events, steps the engine and, for a window, waits until the next frame is due. pump()
 * records closing and minimising in two flags: the first ends the loop, the second stops the
 * game's clock and the drawing.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/WindowPlacement.h"

namespace engine::sdl {

namespace {
constexpr glm::ivec2 kCanvas{1080, 1920};
constexpr double kLongestStep = 0.1;      // a stall (a drag of the window) is not a leap in the game
constexpr int kMinimisedWaitMs = 100;     // a minimised window only listens
// Before the window exists its frame is unknown (and a frame asked for afterwards is not
// always there yet): room for a usual title bar and border is kept.
constexpr int kTitleBarGuess = 40;
constexpr int kBorderGuess = 4;

// The window asked for, fitted into the usable part of the screen it opens on.
WindowPlacement place_window(glm::ivec2 wanted, int frame_top, int frame_side) {
    SDL_Rect usable{0, 0, 0, 0};
    // An empty usable area counts as a failure too; the window then opens centred at the size
    // asked for, with no fitting.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        spdlog::warn("window: the usable screen is unknown ({}); opening at {}x{}", SDL_GetError(), wanted.x, wanted.y);
        return {glm::ivec2(SDL_WINDOWPOS_CENTERED), wanted};
    }
    return WindowPlacement::fit(wanted, {usable.x, usable.y}, {usable.w, usable.h}, frame_top, frame_side);
}
}  // namespace

// Each early return destroys the half-built platform, whose destructor releases just what was set
// up so far.
std::unique_ptr<SdlPlatform> SdlPlatform::open(const SdlPlatformOptions& options) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    p->options_ = options;
    // Offscreen returns before SDL's video starts, so video_ stays false and pump() polls no
    // events.
    if (options.offscreen) {
        p->offscreen_ = std::make_unique<SdlOffscreen>(kCanvas);
        if (!p->offscreen_->ok()) return nullptr;
        return p;
    }
    std::shared_ptr<RendererProbe> probe = options.probe;
    // Started ahead of the video and window set-up, so that create() may have less left to wait
    // for.
    if (!probe && options.renderer == RendererKind::Auto) probe = RendererProbe::start();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a touch is handled as a touch, not twice
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        spdlog::error("window: SDL cannot start its video: {}", SDL_GetError());
        return nullptr;
    }
    // Set as soon as the subsystems run, so the destructor shuts them down even if the window
    // fails to open.
    p->video_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A zero, negative or tiny size asked for becomes 64 points on that side.
    const glm::ivec2 wanted(std::max(64, options.window_width), std::max(64, options.window_height));
    const WindowPlacement placed = place_window(wanted, kTitleBarGuess, kBorderGuess);
    p->window_ = SDL_CreateWindow(options.title.c_str(), placed.position.x, placed.position.y, placed.size.x, placed.size.y, flags);
    if (!p->window_) {
        spdlog::error("window: cannot open a {}x{} window: {}", options.window_width, options.window_height, SDL_GetError());
        return nullptr;
    }
    if (placed.size != wanted) spdlog::info("window: {}x{} scaled down to {}x{} to fit the screen", wanted.x, wanted.y, placed.size.x, placed.size.y);
    // An eighth of the 1080 x 1920 canvas, so the smallest window keeps its shape.
    SDL_SetWindowMinimumSize(p->window_, 135, 240);
    p->window_renderer_ = SdlRendererChoice::create(p->window_, options.renderer, probe.get());
    if (!p->window_renderer_) return nullptr;
    // Gives the input mapper its first sizes, without waiting for a resize event.
    p->update_window_size();
    return p;
}

// The stored engine is dereferenced only if it is still the current one, and its renderer is
// removed only if it is still ours. After that the order is SDL renderer, window, offscreen
// target, and the video subsystem last, since the earlier ones depend on it.
SdlPlatform::~SdlPlatform() {
    // The renderer lives in the engine but draws on our SDL renderer: take it back first.
    if (engine_ && Engine::current_or_null() == engine_ && engine_->renderer() == renderer_) engine_->set_renderer(nullptr);
    if (window_renderer_) SDL_DestroyRenderer(window_renderer_);
    if (window_) SDL_DestroyWindow(window_);
    offscreen_.reset();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SdlRenderer& SdlPlatform::attach_renderer(Engine& engine, std::unique_ptr<ArtLibrary> art) {
    SDL_Renderer* target = offscreen_ ? offscreen_->renderer() : window_renderer_;
    auto renderer = std::make_unique<SdlRenderer>(target, std::move(art), !offscreen_);
    // The plain pointer is taken before ownership moves into the engine.
    renderer_ = renderer.get();
    renderer_->set_suspended(offscreen_ != nullptr);  // nobody sees offscreen frames; screenshots draw their own
    engine_ = &engine;
    engine.set_renderer(std::move(renderer));
    return *renderer_;
}

std::string SdlPlatform::renderer_name() const {
    SDL_RendererInfo info;
    SDL_Renderer* target = offscreen_ ? offscreen_->renderer() : window_renderer_;
    return SDL_GetRendererInfo(target, &info) == 0 ? std::string(info.name) : std::string();
}

// Passes on the size both in window points, which mouse events use, and in output pixels, which
// drawing uses. On a high-DPI screen they differ: a 540 x 960 window may have 1080 x 1920 pixels.
void SdlPlatform::update_window_size() {
    if (!window_ || !window_renderer_) return;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(window_renderer_, &pw, &ph);
    input_.set_window(glm::vec2(w, h), glm::vec2(pw, ph));
}

bool SdlPlatform::pump(Engine& engine) {
    if (!video_) return !closed_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Starts empty for each event, so only an event the mapper turned into input is pushed.
        std::optional<InputEvent> in;
        switch (e.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        minimised_ = true;
                        engine.set_application_paused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        minimised_ = false;
                        engine.set_application_paused(false);
                        break;
                    // Sent for a resize by the user, the system or the program alike.
                    case SDL_WINDOWEVENT_SIZE_CHANGED: update_window_size(); break;
                    case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // A mouse event that SDL made from a touch is dropped, because the finger events
                // below already report it.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                in = input_.mouse(e.type == SDL_MOUSEBUTTONDOWN ? SdlInputMapper::Phase::Down : SdlInputMapper::Phase::Up,
                                  glm::vec2(e.button.x, e.button.y), e.button.button == SDL_BUTTON_LEFT);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                in = input_.mouse(SdlInputMapper::Phase::Move, glm::vec2(e.motion.x, e.motion.y));
                break;
            // Finger positions arrive as fractions of the window from 0 to 1, not in points like
            // the mouse, hence the separate mapper call.
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const auto phase = e.type == SDL_FINGERDOWN ? SdlInputMapper::Phase::Down
                                   : e.type == SDL_FINGERUP ? SdlInputMapper::Phase::Up
                                                            : SdlInputMapper::Phase::Move;
                in = input_.finger(phase, e.tfinger.fingerId, glm::vec2(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                in = input_.key(e.type == SDL_KEYDOWN, e.key.repeat != 0, e.key.keysym.sym);
                break;
            default: break;
        }
        if (in) engine.input().push(*in);
    }
    // Applied once the queue is empty, so a minimise and a restore in the same batch leave drawing
    // on.
    if (renderer_ && !offscreen_) renderer_->set_suspended(minimised_);
    return !closed_;
}

bool SdlPlatform::frame(Engine& engine) {
    const FrameTimes::Clock::time_point started = FrameTimes::Clock::now();
    const std::chrono::nanoseconds cpu_started = FrameTimes::thread_cpu_time();
    if (!pump(engine) || engine.quit_requested()) return false;
    // Offscreen steps run back to back, with no wait and no frame times recorded.
    if (offscreen_) {
        engine.step();
        return !engine.quit_requested();
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 now = SDL_GetPerformanceCounter();
    // The first frame has no earlier counter to measure from and counts as 1/60 s. Later, a stall
    // of 0.5 s gives a real time of 0.5, while the game advances by 0.1.
    const double real = last_counter_ ? static_cast<double>(now - last_counter_) / static_cast<double>(frequency) : 1.0 / 60.0;
    last_counter_ = now;
    // Minimised, the game's clock stands still; real time (and the loop) goes on.
    engine.step(minimised_ ? 0.0 : std::min(real, kLongestStep), real);
    frame_times_.add(started, FrameTimes::Clock::now(), FrameTimes::thread_cpu_time() - cpu_started);
    if (minimised_) {
        // With a null event SDL leaves what arrived in the queue, so the next pump() handles it; a
        // restore therefore ends the wait early. The pacing deadline is not moved here, and once
        // it has passed, the first frame after restoring starts it afresh.
        SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
        return !engine.quit_requested();
    }
    // Pace to the target frame rate against a running deadline, so millisecond sleeps
    // do not add up to a drift; a frame that ran long starts the count again.
    const int rate = engine.time().target_frame_rate;
    // A target rate of zero or less means no wait here.
    if (rate > 0) {
        const Uint64 period = frequency / static_cast<Uint64>(rate);
        // Counted from the last deadline, not from when the sleep ended, so one late wake-up
        // shortens the next wait.
        deadline_ = deadline_ ? deadline_ + period : now + period;
        const Uint64 after = SDL_GetPerformanceCounter();
        if (after >= deadline_) {
            deadline_ = after;
        } else {
            // Rounds down to whole milliseconds: with 10,000,000 ticks a second, 127,000 ticks
            // left are 12.7 ms and the sleep asked for is 12.
            SDL_Delay(static_cast<Uint32>((deadline_ - after) * 1000 / frequency));
        }
    }
    return !engine.quit_requested();
}

bool SdlPlatform::run(Engine& engine, long frames, const std::string& screenshot) {
    // A count of 0 runs no frame at all, yet a screenshot can still be saved below.
    for (long n = 0; frames < 0 || n < frames; ++n)
        if (!frame(engine)) break;
    // The result speaks only of the screenshot: without one it is true, even if the game ended
    // before its frames were up.
    if (screenshot.empty()) return true;
    if (!renderer_) {
        spdlog::error("screenshot {}: no renderer is attached", screenshot);
        return false;
    }
    return renderer_->save_screenshot(screenshot);
}

}  // namespace engine::sdl
