#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Signal.h"
#include "engine/world/ParticleEffect.h"

// How a battle's end reaches the screen, in either mode: a win is celebrated at once,
// and a result screen comes over the game when its pause is over.
class ResultScreens {
public:
    ResultScreens(engine::Handle<engine::GameObject>& ingame, engine::Handle<engine::ParticleEffect>& confetti,
                  engine::Signal<bool>& dialog_state)
        : ingame_(ingame), confetti_(confetti), dialog_state_(dialog_state) {}

    // One more battle won (a daily-task counter), the confetti and the sound "win".
    void celebrate();
    // Shows `screen` over the game: hides the in-game layer and lowers the dialog state.
    void reveal(const engine::Handle<engine::GameObject>& screen);

private:
    engine::Handle<engine::GameObject>& ingame_;
    engine::Handle<engine::ParticleEffect>& confetti_;
    engine::Signal<bool>& dialog_state_;
};
