/*
 * Builds the basic objects that screens are put together from. screen_canvas makes the root, node
 * and fill hang child objects with a rect under a parent, and panel and label add an image or a
 * text to an object that exists already. The functions return references to what they made, so a
 * caller can nest further objects or adjust a component straight away.
 */
#include "game/scenes/UiBuild.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace ui_build {

engine::GameObject& node(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                         glm::vec2 size) {
    engine::GameObject& o = parent.add_child(std::move(name));
    auto& rect = o.add_component<engine::RectTransform>();
    // Both anchors sit on one point, so the rect does not stretch with its parent and size_delta
    // is its plain width and height.
    rect.anchor_min = rect.anchor_max = anchor;
    rect.anchored_position = position;
    rect.size_delta = size;
    return o;
}

engine::GameObject& fill(engine::GameObject& parent, std::string name) {
    engine::GameObject& o = parent.add_child(std::move(name));
    o.add_component<engine::RectTransform>().fill_parent();
    return o;
}

engine::Image& panel(engine::GameObject& object, glm::vec4 color, float corner_radius) {
    auto& image = object.add_component<engine::Image>();
    image.color = color;
    image.corner_radius = corner_radius;
    return image;
}

engine::Text& label(engine::GameObject& object, std::string text, float font_size, glm::vec4 color, bool bold) {
    auto& t = object.add_component<engine::Text>();
    t.text = std::move(text);
    t.font_size = font_size;
    t.color = color;
    t.bold = bold;
    return t;
}

engine::GameObject& screen_canvas(engine::Scene& scene, std::string name, int sort_order) {
    engine::GameObject& root = scene.create(std::move(name));
    root.add_component<engine::RectTransform>();
    root.add_component<engine::Canvas>().sort_order = sort_order;
    // A later canvas in the same scene finds this event system and adds no second one.
    if (!scene.find_object_of_type<engine::EventSystem>(true)) root.add_component<engine::EventSystem>();
    return root;
}

}  // namespace ui_build
