#pragma once
#include "engine/core/Component.h"

namespace engine {

// Stacks the active children of its object top to bottom (each needs a RectTransform),
// keeping their horizontal layout; with fit_height the object grows to hold them.
class VerticalLayout final : public Behaviour {
public:
    float spacing = 0.0f;  // pixels between two children
    float padding_top = 0.0f;
    float padding_bottom = 0.0f;
    bool fit_height = true;

    // Lays the children out now; also runs every frame.
    void apply();
    void Update() override { apply(); }
    void BeforeDraw() override { apply(); }
};

}  // namespace engine
