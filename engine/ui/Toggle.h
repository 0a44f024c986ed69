#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Signal.h"

namespace engine {

// An on/off button that shows one of two faces (child objects) by its state; a tap
// flips it, reports the new state, then fires on_click as a button does.
class Toggle final : public Button {
public:
    Handle<GameObject> on_face;
    Handle<GameObject> off_face;
    Signal<bool> on_value_changed;

    bool is_on() const { return on_; }
    // Sets the state and shows its face; reports a change only when `notify`.
    void set_is_on(bool on, bool notify = true);

    void OnEnable() override { show_faces(); }

protected:
    void clicked() override;

private:
    void show_faces();
    bool on_ = false;
};

}  // namespace engine
