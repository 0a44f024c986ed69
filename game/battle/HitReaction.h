#pragma once
#include <memory>

#include "engine/render/Visual.h"

namespace engine {
class Tween;
}

// What a blow does to the look of the creature it lands on: the drawing flashes white
// and squashes a little, then springs back. Repeated blows start it over.
class HitReaction {
public:
    static constexpr float Seconds = 0.26f;
    static constexpr float Squash = 0.14f;  // share the drawing widens and shortens at most

    // `playing`: the creature's reaction under way, if any, which a new blow starts over (and then is).
    static void play(engine::Visual& visual, std::weak_ptr<engine::Tween>& playing);
    // The squash at `k` (0..1 through the reaction): 0 at both ends, a quick dip and a rebound.
    static float squash_at(float k);
};
