#include "game/challenge/WheelDial.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"

// A slot k sits under the pointer while the stopped angle r - offset lies in
// [(5 - k) * 60, (6 - k) * 60): its centre is that far anticlockwise of the top.
float WheelDial::SlotAngle(int slot, float wheel_degrees) const {
    const int count = static_cast<int>(labels.size());
    const float sector = 360.0f / static_cast<float>(count);
    return wheel_degrees - offsetRotation - (static_cast<float>(count - 1 - slot) + 0.5f) * sector;
}

void WheelDial::Update() {
    // The wheel turns by -rotation about the screen axis: clockwise on screen.
    const glm::quat q = game_object().transform.local_rotation();
    const float wheel_degrees = -glm::degrees(2.0f * std::atan2(q.z, q.w));
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        if (!labels[i]) continue;
        const float a = glm::radians(SlotAngle(i, wheel_degrees));
        labels[i]->anchored_position = {radius * std::sin(a), -radius * std::cos(a)};  // +y is down on the canvas
    }
}
