/*
 * Builds tweens for UI widgets by pairing a getter and setter for one field with a target value
 * and handing them to the current engine's tween list. Each public function goes through
 * widget_tween, which ties the tween to a handle on the widget. Fades, moves and fills are left to
 * run without an id, so starting a second one does not replace the first here. Shakes and counts
 * carry an id made from the widget's address, which lets a later call find and end the one
 * running.
 */
#include "engine/ui/UiTweens.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::tween {

namespace {

// The getter and setter hold the widget by pointer: the tween reads its handle to the
// same widget first and stops once it is gone.
template <class T, class Widget>
Tween& widget_tween(Widget& widget, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    return Engine::current().tweens().add(
        std::make_shared<ValueTween<T>>(Handle<Object>(&widget), std::move(get), std::move(set), to, duration));
}

}  // namespace

Tween& fade(Image& target, float to_alpha, float duration) {
    Image* image = &target;
    return widget_tween<float>(target, [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, to_alpha, duration);
}

Tween& fade(Text& target, float to_alpha, float duration) {
    Text* text = &target;
    return widget_tween<float>(target, [text] { return text->color.a; }, [text](float a) { text->color.a = a; }, to_alpha, duration);
}

Tween& anchor_pos(RectTransform& target, glm::vec2 to, float duration) {
    RectTransform* rect = &target;
    return widget_tween<glm::vec2>(
        target, [rect] { return rect->anchored_position; }, [rect](glm::vec2 p) { rect->anchored_position = p; }, to, duration);
}

Tween& fill(Image& target, float to, float duration) {
    Image* image = &target;
    return widget_tween<float>(target, [image] { return image->fill_amount; }, [image](float f) { image->fill_amount = f; }, to, duration);
}

Tween& shake(RectTransform& target, float amplitude, float duration) {
    RectTransform* rect = &target;
    const std::string id = "shake:" + std::to_string(reinterpret_cast<std::uintptr_t>(rect));
    // This must come before home is read: otherwise a shake begun mid-swing would take the
    // displaced position as its resting place, and the widget would drift with each repeat.
    Engine::current().tweens().kill(id, true);
    const glm::vec2 home = rect->anchored_position;
    constexpr float kSwings = 4.0f;  // full swings over the shake
    return widget_tween<float>(
               target, [] { return 0.0f; },
               [rect, home, amplitude](float k) {
                   // k runs evenly from 0 to 1, so the sine makes four full swings while (1 - k)
                   // shrinks them to nothing. With amplitude 10, k = 1/16 is the first peak: 10 *
                   // 1 * 15/16 = 9.375 to the right.
                   const float swing = std::sin(k * kSwings * 6.28318530718f) * amplitude * (1.0f - k);
                   rect->anchored_position = home + glm::vec2(swing, 0.0f);
               },
               1.0f, duration)
        .set_ease("Linear")
        .set_id(id)
        .on_complete([rect, home] { rect->anchored_position = home; });
}

namespace {
// The prefix keeps a count apart from a shake, and the address keeps two texts apart even if they
// show the same string.
std::string count_id(const Text& target) { return "count:" + std::to_string(reinterpret_cast<std::uintptr_t>(&target)); }
}  // namespace

bool is_counting(const Text& target) { return Engine::current().tweens().is_tweening(count_id(target)); }

void stop_counting(const Text& target) { Engine::current().tweens().kill(count_id(target)); }

Tween& count(Text& target, int from, int to, float duration) {
    stop_counting(target);
    Text* text = &target;
    // Shows the starting number at once rather than waiting for the tween's first step.
    text->text = std::to_string(from);
    return widget_tween<float>(
               target, [from] { return static_cast<float>(from); },
               [text](float v) { text->text = std::to_string(static_cast<long long>(std::lround(v))); },
               static_cast<float>(to), duration)
        .set_ease("OutCubic")
        .set_id(count_id(target));
}

}  // namespace engine::tween
