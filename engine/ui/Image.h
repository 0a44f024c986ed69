#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A drawn UI graphic filling its object's RectTransform: a rounded panel of one colour,
// or an icon drawn by the renderer and tinted by the colour.
class Image final : public Component {
public:
    enum class FillMethod {
        Horizontal,  // fills from the left edge to the right
        Vertical,    // fills from the bottom edge up
        Radial,      // a pie sweeping clockwise from twelve o'clock
    };

    glm::vec4 color{1.0f};  // rgba, 0..1
    // A drawing by name: "ic_coin", "ic_gem", "cup", "chest", "settings", "sound",
    // "vibration", "lock"; empty for a plain rounded panel.
    std::string icon;
    float fill_amount = 1.0f;  // 0..1 of the graphic shown, along fill_method
    FillMethod fill_method = FillMethod::Horizontal;
    float corner_radius = 12.0f;  // canvas pixels; panels only
    // Catches the pointer, even when fully transparent (modal backgrounds rely on it).
    bool raycast_target = true;
};

}  // namespace engine
