#include "engine/ui/VerticalLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayout::apply() {
    float cursor = padding_top;
    bool any = false;
    for (auto& child : game_object().children()) {
        if (!child->active_self() || child->is_destroying()) continue;
        auto* rect = child->get_component<RectTransform>();
        if (!rect) continue;
        // Pinned to the top: its height is then its own, never a share of ours.
        rect->anchor_min.y = rect->anchor_max.y = 0.0f;
        rect->pivot.y = 0.0f;
        rect->anchored_position.y = cursor;
        cursor += rect->size().y + spacing;
        any = true;
    }
    if (any) cursor -= spacing;
    if (fit_height)
        if (auto* own = get_component<RectTransform>()) own->set_height(cursor + padding_bottom);
}

}  // namespace engine
