/*
 * Resolves where a UI object sits on its canvas by recursion: frame() asks the nearest laid-out
 * ancestor for its frame, places this rectangle inside it, then folds in this object's scale.
 * Nothing is cached, so changes to anchors, parents or scales show on the next call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

constexpr glm::vec2 kDefaultScreen{1080.0f, 1920.0f};

// The frame an object is laid out in: the nearest ancestor with a RectTransform or
// a Canvas (plain grouping objects in between pass through).
struct ParentFrame {
    const RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
};

ParentFrame parent_frame_of(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        // Canvas is tested first, so a canvas object reports its canvas too; its rect is null if
        // it has no RectTransform.
        if (auto* canvas = o->get_component<Canvas>()) return {o->get_component<RectTransform>(), canvas};
        if (auto* rect = o->get_component<RectTransform>()) return {rect, nullptr};
    }
    return {};
}

}  // namespace

RectTransform::Frame RectTransform::frame() const {
    // Ends the recursion: the canvas object's own anchors and scale are ignored.
    if (auto* canvas = game_object().get_component<Canvas>()) return Frame{Rect{0.0f, 0.0f, canvas->size().x, canvas->size().y}};

    Frame parent;
    const ParentFrame above = parent_frame_of(game_object());
    if (above.rect)
        parent = above.rect->frame();  // a canvas object's own RectTransform spans its canvas
    else if (above.canvas)
        parent.local = Rect{0.0f, 0.0f, above.canvas->size().x, above.canvas->size().y};
    else
        parent.local = Rect{0.0f, 0.0f, kDefaultScreen.x, kDefaultScreen.y};

    const glm::vec2 corner_min = parent.local.min() + anchor_min * parent.local.size();
    const glm::vec2 corner_max = parent.local.min() + anchor_max * parent.local.size();
    const glm::vec2 size = corner_max - corner_min + size_delta;
    // The pivot fraction is taken of the anchor rectangle here and of this object's own size
    // below, so growing size_delta spreads around the pivot.
    const glm::vec2 pivot_point = corner_min + (corner_max - corner_min) * pivot + anchored_position;
    const glm::vec2 min = pivot_point - size * pivot;

    const glm::vec2 own_scale{transform().local_scale().x, transform().local_scale().y};
    Frame out;
    out.local = Rect{min.x, min.y, size.x, size.y};
    out.scale = parent.scale * own_scale;
    // Chosen so the pivot stays put under own_scale: with an unscaled parent, a pivot at 540 and
    // scale 0.5 the offset is 270, and 540 * 0.5 + 270 is 540 again.
    out.offset = parent.offset + parent.scale * pivot_point * (1.0f - own_scale);
    return out;
}

Rect RectTransform::rect() const {
    const Frame f = frame();
    const glm::vec2 min = f.local.min() * f.scale + f.offset;
    const glm::vec2 size = f.local.size() * f.scale;
    return Rect{min.x, min.y, size.x, size.y};
}

glm::vec2 RectTransform::size() const { return frame().local.size(); }

glm::vec2 RectTransform::canvas_scale() const { return frame().scale; }

glm::vec2 RectTransform::parent_size() const {
    const ParentFrame above = parent_frame_of(game_object());
    if (above.rect) return above.rect->size();
    if (above.canvas) return above.canvas->size();
    return kDefaultScreen;
}

void RectTransform::set_width(float width) {
    // Inverts the size formula in frame(): with anchors 0 and 1 in a parent 1080 wide, a width of
    // 1000 stores -80. The result is fixed to the parent's present size, so stretched anchors
    // still follow later changes.
    size_delta.x = width - (anchor_max.x - anchor_min.x) * parent_size().x;
}

void RectTransform::set_height(float height) {
    size_delta.y = height - (anchor_max.y - anchor_min.y) * parent_size().y;
}

void RectTransform::fill_parent() {
    anchor_min = glm::vec2(0.0f);
    anchor_max = glm::vec2(1.0f);
    anchored_position = glm::vec2(0.0f);
    size_delta = glm::vec2(0.0f);
}

}  // namespace engine
