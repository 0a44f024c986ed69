/*
 * Converts canvas pixels to world points and finds the canvas an object belongs to.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"

namespace engine {

glm::vec3 Canvas::world_point(glm::vec2 canvas_pixel) const {
    // On a 1080 x 1920 canvas, pixel (0, 0) becomes local (-540, 960, 0).
    const glm::vec2 half = reference_resolution * 0.5f;
    // Canvas y grows down, world y grows up.
    return transform().transform_point({canvas_pixel.x - half.x, half.y - canvas_pixel.y, 0.0f});
}

Canvas* Canvas::of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* canvas = o->get_component<Canvas>()) return canvas;
    return nullptr;
}

}  // namespace engine
