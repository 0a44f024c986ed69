#pragma once
#include <glm/vec2.hpp>

#include "game/hud/MultiplierBar.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// Draws a bar of multiplier zones ("x2" ... "x5", the best one brightest) centred at
// `position` of its parent, as wide as the arrow's sweep, with the arrow over it; returns
// the arrow. The arrow's x is in the zones' units, which the bar scales by `pixels_per_unit`.
engine::RectTransform& build_multiplier_bar(engine::GameObject& parent, glm::vec2 position, const MultiplierBar& bar,
                                            float pixels_per_unit);
