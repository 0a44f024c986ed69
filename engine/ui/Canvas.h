#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// The root of a piece of UI. Everything below it is laid out in its pixel space
// (origin top-left, y down) of reference_resolution pixels.
//
// Screen canvases cover the logical screen, whose size is the reference resolution
// (1080 x 1920); the pointer arrives in the same pixels. Canvases are drawn and hit
// in ascending sort_order; at equal order the one found later is on top (the
// active scene's first, then the persistent scene's).
//
// World canvases hang in the 3D world (health bars): the canvas is centred on its
// object, one canvas pixel is one local unit of the object, so the object's scale
// sets the size in world units (0.01 makes a 100 px bar one unit wide). The game
// turns the object to face the camera. The pointer never hits world canvases.
class Canvas final : public Component {
public:
    enum class RenderMode { Screen, World };

    glm::vec2 reference_resolution{1080.0f, 1920.0f};
    int sort_order = 0;
    RenderMode render_mode = RenderMode::Screen;

    glm::vec2 size() const { return reference_resolution; }
    // World canvases: where a canvas pixel lies in the world.
    glm::vec3 world_point(glm::vec2 canvas_pixel) const;

    // The canvas an object is laid out in: its own or its nearest ancestor's, or null.
    static Canvas* of(const GameObject& object);
};

}  // namespace engine
