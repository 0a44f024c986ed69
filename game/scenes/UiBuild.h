#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Small helpers the scene builders lay their screens out with.
namespace ui_build {

// A UI object anchored at one point of its parent (0,0 top left .. 1,1 bottom right).
engine::GameObject& node(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                         glm::vec2 size);
// A UI object stretched over its whole parent.
engine::GameObject& fill(engine::GameObject& parent, std::string name);
engine::Image& panel(engine::GameObject& object, glm::vec4 color, float corner_radius = 24.0f);
engine::Text& label(engine::GameObject& object, std::string text, float font_size, glm::vec4 color = glm::vec4(1.0f),
                    bool bold = false);
// A screen canvas root at the given sort order, with its event system.
engine::GameObject& screen_canvas(engine::Scene& scene, std::string name, int sort_order);

}  // namespace ui_build
