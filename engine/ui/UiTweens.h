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
// A quick side-to-side shake that dies away and leaves the widget where it stood; a
// second shake of the same widget first puts it back.
Tween& shake(RectTransform& target, float amplitude, float duration);
// The text counts in whole numbers from `from` up (or down) to `to`; a new count of the
// same text takes over from the one running.
Tween& count(Text& target, int from, int to, float duration);
bool is_counting(const Text& target);
void stop_counting(const Text& target);
}  // namespace tween

}  // namespace engine
