#pragma once
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// The part of the convex outline `shape` that lies inside the convex outline `window`
// (either winding, both), as an outline; empty when they do not overlap.
std::vector<glm::vec2> clip_convex(std::span<const glm::vec2> shape, std::span<const glm::vec2> window);

}  // namespace engine
