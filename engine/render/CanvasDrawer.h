#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Painter.h"

namespace engine {

class ArtLibrary;
class Canvas;
class Engine;
class GameObject;
class Image;
class RectTransform;
class Text;

// Draws a UI canvas and everything active under it in its own pixels: panels and
// icons (with colour and fill amount), captions with inline icons, buttons raised,
// pressed and greyed out, and scrolling viewports clipped.
class CanvasDrawer {
public:
    explicit CanvasDrawer(ArtLibrary* art) : art_(art) {}

    void draw(const Canvas& canvas, Painter& painter);
    // The active screen canvases in the order they are drawn (the last is on top).
    static std::vector<const Canvas*> screen_canvases(Engine& engine);

private:
    // What a button does to the look of everything under it.
    struct Look {
        glm::vec4 multiply{1.0f};
        float grey = 0.0f;                 // 0 as drawn, 1 fully grey
        const Image* raised = nullptr;     // a button's face, drawn on its lip
        glm::vec4 apply(const glm::vec4& c) const;
    };
    void draw_object(const GameObject& object, Painter& painter, const Look& look);
    void draw_image(const Image& image, const RectTransform& rect, Painter& painter, const Look& look);
    void draw_text(const Text& text, const RectTransform& rect, Painter& painter, const Look& look);

    ArtLibrary* art_;
};

}  // namespace engine
