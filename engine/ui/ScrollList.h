#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class RectTransform;

// A vertically scrolling list: the content, a child of the viewport, slides up and
// down inside it as the pointer drags (the EventSystem reports the drags), never past
// its top or bottom. The viewport clips its children.
// The content is pinned to the viewport's top (its vertical anchors and pivot are set
// to 0); a VerticalLayout on it with fit_height gives it the height of its rows.
class ScrollList final : public Behaviour {
public:
    Handle<RectTransform> viewport;  // empty: this object's RectTransform
    Handle<RectTransform> content;

    // Pixels the content is scrolled up: 0 shows its top, max_scroll() its bottom.
    float scroll_offset() const { return offset_; }
    float max_scroll() const;
    void set_scroll_offset(float offset);
    // The content follows a pointer that moved `dy` canvas pixels (down is positive).
    void scroll_by(float dy);

    // Re-lays the content and keeps the offset in range as rows come and go.
    void Update() override { apply(); }
    void BeforeDraw() override { apply(); }

private:
    RectTransform* viewport_rect() const;
    void apply();
    float offset_ = 0.0f;
};

}  // namespace engine
