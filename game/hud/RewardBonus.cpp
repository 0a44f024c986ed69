/*
 * Runs an endless back-and-forth tween while the object is enabled.
 */
#include "game/hud/RewardBonus.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void RewardBonus::OnEnable() {
    auto* rect = get_component<engine::RectTransform>();
    if (!rect) return;
    // The resting place is taken on the first showing only; later the rect may have stopped in
    // mid-drift.
    if (!placed_) home_ = rect->anchored_position;
    placed_ = true;
    rect->anchored_position = home_;
    engine::tween::anchor_pos(*rect, home_ + glm::vec2(Distance, 0.0f), Seconds)
        .set_ease("Linear")
        .set_loops(-1, engine::LoopType::Yoyo);
}

// The loop count of -1 never finishes, so the tween has to be killed here.
void RewardBonus::OnDisable() {
    if (auto* rect = get_component<engine::RectTransform>()) engine::Engine::current().tweens().kill_target(rect);
}
