/*
 * Copies a colour and an icon onto an Image and, on request, its size.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Sprite::apply(Image& image, bool set_native_size) const {
    image.color = color;
    image.icon = icon;
    if (!set_native_size) return;
    // Gives exactly native_size only while both anchors meet at one point.
    if (auto* rect = image.get_component<RectTransform>()) rect->size_delta = native_size;
}

}  // namespace engine
