#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

// Turns the wheel's picture: UI draws no rotation, so the slot labels are laid out on
// a circle each frame, turned by the wheel object's rotation about the screen axis.
class WheelDial : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::RectTransform>> labels;  // in slot order
    float radius = 250.0f;                                       // canvas pixels
    float offsetRotation = 0.0f;  // the wheel's offset: the slot under the pointer agrees with the result

    void Update() override;
    // Clockwise screen angle of a slot's centre from the top, the wheel turned by `wheel_degrees` (clockwise).
    float SlotAngle(int slot, float wheel_degrees) const;
};
