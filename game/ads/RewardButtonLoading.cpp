/*
 * Finds the button a widget belongs to by walking up the parents, and switches button and image
 * together; either may be null and is then skipped.
 */
#include "game/ads/RewardButtonLoading.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace reward_button_loading {

engine::Button* enclosing_button(engine::GameObject& object) {
    for (engine::GameObject* o = &object; o; o = o->parent())
        if (auto* button = o->get_component<engine::Button>()) return button;
    return nullptr;
}

void show(engine::Image* image, engine::Button* button, bool loading, float shown_alpha) {
    if (button) button->interactable = !loading;
    if (image) image->color.a = loading ? shown_alpha : 0.0f;
}

}  // namespace reward_button_loading
