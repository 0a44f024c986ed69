#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Small helpers that lay screens out in code.
namespace engine::ui_build {

// A UI object anchored at one point of its parent (0,0 top left .. 1,1 bottom right).
GameObject& node(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
// A UI object stretched over its whole parent.
GameObject& fill(GameObject& parent, std::string name);
Image& panel(GameObject& object, glm::vec4 color, float corner_radius = 24.0f);
Text& label(GameObject& object, std::string text, float font_size, glm::vec4 color = glm::vec4(1.0f),
            bool bold = false);
// A screen canvas root at the given sort order, with its event system.
GameObject& screen_canvas(Scene& scene, std::string name, int sort_order);

}  // namespace engine::ui_build
