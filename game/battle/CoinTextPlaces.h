#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

// Where a new coin text starts so that, while it rises and can still be read, it crosses
// no other coin text, no health bar and not the counters at the top of the screen: it is
// lifted by whole lines, and moved aside if that is not enough, until its path is clear;
// with no clear place above (near the top of the screen), it starts lower down.
// The texts placed are remembered until they fade.
namespace coin_text_places {

// The move (world units) for `text`, whose line starts at `start` in the world, is
// `half_width` world units wide on either side of it, and climbs `rise` world units,
// facing the camera, over `seconds`.
glm::vec3 offset_for(engine::GameObject& text, const glm::vec3& start, float half_width, float rise, float seconds);

}  // namespace coin_text_places
