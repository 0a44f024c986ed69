#include "game/board/CloseUpFraming.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

CloseUpFraming CloseUpFraming::For(glm::vec2 size, float aspect) {
    CloseUpFraming framing;
    const float scale = std::max(size.y, 0.1f) / ReferenceHeight;
    framing.raise = Raise * scale;
    framing.distance = Distance * scale;
    // The half-height of the view at the centre's distance that the creature fills to Fill,
    // or the one its breadth needs across the frame, whichever is larger.
    const float half_height = std::max(size.y * 0.5f / Fill, size.x * 0.5f / std::max(aspect, 0.1f) / WidthFill);
    framing.field_of_view = glm::degrees(2.0f * std::atan(half_height / framing.distance));
    return framing;
}
