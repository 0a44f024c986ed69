#pragma once
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Pen.h"

// The HUD's icons drawn by code: "ic_coin", "ic_gem", "ic_cup", "ic_chest", "ic_chest_open",
// "ic_settings", "ic_sound", "ic_vibration", "ic_lock", "ic_arrow" (the "ic_" may be left out).
// A name ending in "_off" draws the icon greyed and struck through (a toggle's off face).
class IconArt {
public:
    // Draws the icon centred on the pen's origin filling a square of `size` units;
    // the tint multiplies its colours. False when the name is unknown.
    static bool draw(const engine::Pen& pen, std::string_view name, float size, const glm::vec4& tint = glm::vec4(1.0f));
    static bool knows(std::string_view name);
};
