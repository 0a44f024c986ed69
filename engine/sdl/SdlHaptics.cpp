/*
 * Sends a fixed rumble pulse to a game controller. Each request goes through controller(), which
 * checks the connection and opens a controller on demand, so plugging in or out during play needs
 * no event handling here.
 */
#include "engine/sdl/SdlHaptics.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace engine::sdl {

namespace {
constexpr Uint16 kStrongMotor = 0xFFFF, kWeakMotor = 0xB000;
constexpr Uint32 kPulseMilliseconds = 140;
}  // namespace

SdlHaptics::SdlHaptics() {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!subsystem_) spdlog::info("haptics: no game controller support ({}); no rumble", SDL_GetError());
}

// The controller is closed while its subsystem is still running.
SdlHaptics::~SdlHaptics() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SDL_GameController* SdlHaptics::controller() {
    if (!subsystem_) return nullptr;
    // Controllers come and go: drop one that was unplugged, look for one when there is none.
    if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    // Stops at the first controller that opens; if opening one fails, the pointer stays null and
    // the next index is tried.
    for (int i = 0; !controller_ && i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    return controller_;
}

bool SdlHaptics::has_controller() { return controller() != nullptr; }

void SdlHaptics::heavy_impact() {
    // Counted first, so the number does not depend on the hardware.
    ++pulses_;
    if (SDL_GameController* c = controller()) SDL_GameControllerRumble(c, kStrongMotor, kWeakMotor, kPulseMilliseconds);
}

}  // namespace engine::sdl
