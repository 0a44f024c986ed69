#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Button;
class GameObject;
class ScrollList;

// Turns the pointer into UI events. One lives in each scene (the last one enabled is
// current). Each frame it reads the engine's Input: a press lands on the topmost
// raycast target under the pointer, and the nearest Button and ScrollList above that
// target take it; a release over the same button clicks it once. A press in a scroll
// list that moves more than drag_threshold scrolls the list and taps nothing.
//
// Topmost: canvases by sort_order, then later siblings over earlier ones, children
// over their parent. Inactive objects are skipped; a button that is not interactable
// still blocks what is behind it. Only screen canvases are hit.
//
// A behaviour, not an engine step: the press is recorded the first time anything asks
// in a frame (the board may ask before this Update runs), while clicks fire only from
// Update, so listeners always run at the same point of the frame.
class EventSystem final : public Behaviour {
public:
    float drag_threshold = 12.0f;  // canvas pixels

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static EventSystem* current();

    // Whether the pointer is over a raycast target of any screen canvas now.
    static bool pointer_over_ui();
    // Whether the press the pointer is in (held, or released this frame) began on the UI:
    // the board ignores such presses.
    static bool pointer_captured_by_ui();
    // The topmost raycast target at a canvas point, or null.
    static GameObject* raycast(glm::vec2 canvas_point);

    // For automation: an active button on a screen canvas by object name, or by the end of
    // its path ("ShopPanel/CloseButton"). Among several, one that a tap at its centre reaches.
    static Button* find_button(std::string_view name);
    static std::optional<glm::vec2> button_center(std::string_view name);

private:
    void track_press();
    void end_press();

    std::uint64_t tracked_frame_ = std::numeric_limits<std::uint64_t>::max();
    bool captured_ = false;
    bool dragging_ = false;
    Handle<Button> pressed_;
    Handle<ScrollList> scroll_;
    glm::vec2 press_position_{0.0f};
    glm::vec2 last_position_{0.0f};
};

}  // namespace engine
