#pragma once
#include <glm/vec2.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Image;
class Text;
class RectTransform;

// Tweens of UI widgets. Each tween's target is the widget: it stops when the widget goes.
namespace tween {
Tween& fade(Image& target, float to_alpha, float duration);
Tween& fade(Text& target, float to_alpha, float duration);
Tween& anchor_pos(RectTransform& target, glm::vec2 to, float duration);
Tween& fill(Image& target, float to, float duration);
}  // namespace tween

}  // namespace engine
