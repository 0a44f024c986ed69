/*
 * Runs a one-shot clock that play() zeroes, Update() advances by delta time, and reaching duration
 * stops.
 */
#include "engine/world/ParticleEffect.h"

#include "engine/core/Engine.h"

namespace engine {

void ParticleEffect::play() {
    playing_ = true;
    time_ = 0.0f;
}

void ParticleEffect::OnEnable() {
    if (play_on_awake) play();
}

void ParticleEffect::Update() {
    if (!playing_) return;
    time_ += Engine::current().time().delta_time();
    if (time_ >= duration) playing_ = false;
}

}  // namespace engine
