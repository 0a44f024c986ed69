#include "engine/ui/UiTweens.h"

#include <memory>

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

}  // namespace engine::tween
