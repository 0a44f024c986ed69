#include "game/battle/HitReaction.h"

#include <cmath>

#include "engine/tween/Tween.h"

// A fading sine of one and a half waves: at k = 1/6 it is about 0.43, at k = 1/2 about -0.08, and
// at k = 1 back to 0.
float HitReaction::squash_at(float k) { return std::exp(-5.0f * k) * std::sin(3.0f * 3.14159265f * k); }

void HitReaction::play(engine::Visual& visual, std::weak_ptr<engine::Tween>& playing) {
    // Held by the creature, not looked up by name among every tween: a crowded fight has a blow in most frames.
    if (const auto running = playing.lock()) running->kill();
    engine::Visual* v = &visual;
    playing = engine::tween::value(visual, 0.0f, 1.0f, Seconds,
                         [v](float k) {
                             // The flash is on or off: a creature lit by halves would be another picture each frame.
                             v->flash = k < 0.35f ? 1.0f : 0.0f;
                             const float s = Squash * squash_at(k);
                             v->stretch = {1.0f + s, 1.0f - s};
                         })
        .set_ease("Linear")
        .on_complete([v] {
            v->flash = 0.0f;
            v->stretch = glm::vec2(1.0f);
        })
        .weak_from_this();
}
