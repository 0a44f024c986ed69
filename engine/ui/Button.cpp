/*
 * Picks the button's graphic: target_graphic if set, otherwise the object's own Image.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

Image* Button::target() const { return target_graphic ? target_graphic.get() : get_component<Image>(); }

}  // namespace engine
