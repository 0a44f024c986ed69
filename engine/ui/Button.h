#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Signal.h"

namespace engine {

class Image;

// Something the player taps. The EventSystem fires on_click when a press that began
// on the button is released over it. The hit area is the RectTransform of whatever
// raycast target was hit (this object's Image, or a child's) below the button.
// The renderer shows the target graphic darker while pressed, greyed when not interactable.
class Button : public Behaviour {
public:
    bool interactable = true;
    Signal<> on_click;
    Handle<Image> target_graphic;  // empty: the Image on this object

    Image* target() const;
    // Held down by the pointer, which is still over it.
    bool is_pressed() const { return pressed_; }
    bool can_click() const { return interactable && is_active_and_enabled(); }

    void OnDisable() override { pressed_ = false; }

protected:
    // A finished tap.
    virtual void clicked() { on_click.invoke(); }

private:
    friend class EventSystem;
    bool pressed_ = false;
};

}  // namespace engine
