/*
 * Builds UI objects in code: node() and fill() create a child with its layout, panel() and label()
 * add a graphic or caption to an existing object, and screen_canvas() makes the root they hang
 * from.
 */
#include "engine/ui/UiBuild.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui_build {

GameObject& node(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    GameObject& o = parent.add_child(std::move(name));
    auto& rect = o.add_component<RectTransform>();
    // With both anchors at one point, size is the real size and position places the default centre
    // pivot: anchor (0.5, 0), position (0, 80) and size (200, 100) put the top edge 30 px below
    // the parent's.
    rect.anchor_min = rect.anchor_max = anchor;
    rect.anchored_position = position;
    rect.size_delta = size;
    return o;
}

GameObject& fill(GameObject& parent, std::string name) {
    GameObject& o = parent.add_child(std::move(name));
    o.add_component<RectTransform>().fill_parent();
    return o;
}

Image& panel(GameObject& object, glm::vec4 color, float corner_radius) {
    auto& image = object.add_component<Image>();
    image.color = color;
    image.corner_radius = corner_radius;
    return image;
}

Text& label(GameObject& object, std::string text, float font_size, glm::vec4 color, bool bold) {
    auto& t = object.add_component<Text>();
    t.text = std::move(text);
    t.font_size = font_size;
    t.color = color;
    t.bold = bold;
    return t;
}

GameObject& screen_canvas(Scene& scene, std::string name, int sort_order) {
    GameObject& root = scene.create(std::move(name));
    root.add_component<RectTransform>();
    root.add_component<Canvas>().sort_order = sort_order;
    // Added only when the search finds none, so later canvases share the first one's.
    if (!scene.find_object_of_type<EventSystem>(true)) root.add_component<EventSystem>();
    return root;
}

}  // namespace engine::ui_build
