#include "engine/ui/ScrollList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayout.h"

namespace engine {

RectTransform* ScrollList::viewport_rect() const { return viewport ? viewport.get() : get_component<RectTransform>(); }

float ScrollList::max_scroll() const {
    RectTransform* view = viewport_rect();
    if (!view || !content) return 0.0f;
    return std::max(0.0f, content->size().y - view->size().y);
}

void ScrollList::set_scroll_offset(float offset) {
    offset_ = offset;
    apply();
}

void ScrollList::scroll_by(float dy) {
    RectTransform* view = viewport_rect();
    const float scale = view ? view->canvas_scale().y : 1.0f;
    // Dragging down pulls the content down, back towards its top. A list being scaled
    // (a panel popping in) moves by the finger's distance in its own pixels.
    set_scroll_offset(offset_ - (scale > 0.0f ? dy / scale : dy));
}

void ScrollList::apply() {
    RectTransform* view = viewport_rect();
    RectTransform* rows = content.get();
    if (!view || !rows) return;
    view->clip_children = true;
    if (auto* layout = rows->get_component<VerticalLayout>()) layout->apply();
    offset_ = std::clamp(offset_, 0.0f, max_scroll());
    rows->anchor_min.y = rows->anchor_max.y = 0.0f;
    rows->pivot.y = 0.0f;
    rows->anchored_position.y = -offset_;
}

}  // namespace engine
