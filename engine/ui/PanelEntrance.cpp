/*
 * Plays a panel's entrance: Awake records the veil's alpha and the card's scale as rest values,
 * and each OnEnable drops both below rest and tweens them back up.
 */
#include "engine/ui/PanelEntrance.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"

namespace engine {

void PanelEntrance::Awake() {
    if (veil) veil_alpha_ = veil->color.a;
    if (card) card_scale_ = card->transform.local_scale();
}

void PanelEntrance::OnEnable() {
    // A panel shown again mid-entrance starts over from the same rest values.
    TweenManager& tweens = Engine::current().tweens();
    if (Image* image = veil.get()) {
        // Without this, a fade still running would go on writing alpha against the new one.
        tweens.kill_target(image);
        image->color.a = 0.0f;
        tween::fade(*image, veil_alpha_, Seconds * 0.7f).set_ease("OutQuad").set_unscaled();
    }
    if (GameObject* grown = card.get()) {
        tweens.kill_target(grown);
        grown->transform.set_local_scale(card_scale_ * 0.82f);
        tween::scale(*grown, card_scale_, Seconds).set_ease("OutBack").set_unscaled();
    }
}

}  // namespace engine
