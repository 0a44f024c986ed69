#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// The 2D layout of a UI object, in the pixels of its canvas.
//
// Coordinates follow the canvas: origin at the TOP-LEFT, +x to the right, +y DOWN.
// Anchors and pivot are fractions of the parent's rectangle and of this one:
// (0,0) is the top-left corner, (1,1) the bottom-right, (0.5,0.5) the centre.
//
// The anchors mark a rectangle inside the parent; size_delta is how much larger
// this rectangle is than that one (with both anchors at one point it is simply the
// size), and anchored_position moves the pivot away from the anchors' point at the
// pivot's fraction: anchored_position (0, 40) moves the object 40 px DOWN.
//
// The object's 3D transform scale (x, y) scales it and its children around the
// pivot (button pulses); its 3D position and rotation are not used by UI.
class RectTransform final : public Component {
public:
    glm::vec2 anchor_min{0.5f};
    glm::vec2 anchor_max{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchored_position{0.0f};  // pixels, +y down
    glm::vec2 size_delta{100.0f};
    // Children are drawn and hit only inside this rectangle (scroll viewports).
    bool clip_children = false;

    // Where the object is on its canvas, in canvas pixels, its own and its ancestors'
    // scales included. The object of a Canvas spans the whole canvas; an object with
    // no canvas above it is laid out in a default 1080 x 1920 screen.
    Rect rect() const;
    // The laid-out size before any scale: what children's anchors divide.
    glm::vec2 size() const;
    // The product of this object's and its ancestors' scales (text drawn inside scales by it).
    glm::vec2 canvas_scale() const;
    bool contains(glm::vec2 canvas_point) const { return rect().contains(canvas_point); }

    // Sets size_delta so the laid-out size becomes this, whatever the anchors.
    void set_width(float width);
    void set_height(float height);
    // Anchors to the parent's corners with no margin: the object covers its parent.
    void fill_parent();

private:
    // The laid-out rectangle in the parent's unscaled pixels, and the mapping of those
    // pixels to the canvas: canvas = local * scale + offset.
    struct Frame {
        Rect local;
        glm::vec2 scale{1.0f};
        glm::vec2 offset{0.0f};
    };
    Frame frame() const;
    glm::vec2 parent_size() const;
};

}  // namespace engine
