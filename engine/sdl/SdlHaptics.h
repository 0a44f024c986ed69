#pragma once
#include "engine/audio/AudioBackend.h"

typedef struct _SDL_GameController SDL_GameController;

namespace engine::sdl {

// The heavy-impact pulse as a rumble of the first game controller attached; with no
// controller (or one that cannot rumble) it does nothing.
class SdlHaptics final : public HapticsBackend {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void heavy_impact() override;
    bool has_controller();
    int pulses() const { return pulses_; }  // asked for, whether or not anything rumbled

private:
    SDL_GameController* controller();
    bool subsystem_ = false;
    SDL_GameController* controller_ = nullptr;
    int pulses_ = 0;
};

}  // namespace engine::sdl
