#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

// How a picture looks to a player with red-green colour blindness, so the art can be
// checked for what does not read without colour. The simulations are the full-strength
// dichromat models of Machado, Oliveira and Fernandes (2009), applied in linear light.
enum class Vision { Normal, Deuteranopia, Protanopia };

std::optional<Vision> vision_named(std::string_view name);  // "normal", "deuteranopia", "protanopia"
// One sRGB colour (0..1 per channel) as seen with `vision`.
glm::vec3 seen_with(Vision vision, const glm::vec3& srgb);
// Pixels 0xAARRGGBB (or 0xAABBGGRR: red and blue swapped with `bgr`), changed in place; alpha is kept.
void simulate_vision(Vision vision, std::span<std::uint32_t> pixels, bool bgr = false);

}  // namespace engine
