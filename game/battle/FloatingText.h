#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

// The template of the coin text that floats over a hit creature: a small world canvas
// with one caption, facing the camera, which rises and fades while it lives.
class FloatingText {
public:
    float height = 1.6f;      // world units above the creature's feet
    float font_size = 42.0f;  // canvas pixels; a canvas pixel is a hundredth of a unit
    glm::vec4 color{1.0f, 0.86f, 0.22f, 1.0f};
    float rise = 70.0f;       // canvas pixels climbed over its life

    // A new text from this template at `over`'s position, with no rotation, as its child.
    engine::GameObject& instantiate(engine::GameObject& over) const;
    // Shows `caption` on a text made by instantiate and destroys it `seconds` from now;
    // it floats up and fades until then.
    void show(engine::GameObject& text, const std::string& caption, float seconds) const;
};
