/*
 * Drives the hand with one endless tween whose value is the number of seconds into the loop. show
 * takes the first aim, draws the first frame and starts the tween; pose turns each value into a
 * place and an alpha. A value lower than the last one marks a new round, at which the aim is taken
 * again.
 */
#include "game/hud/TutorialHand.h"

#include <algorithm>

#include <glm/common.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kSlideSeconds = 1.0f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRestSeconds = 0.5f;
// 1 + 0.5 + 0.5 gives 2 seconds; in the last half second the alpha stays at 0.
constexpr float kLoopSeconds = kSlideSeconds + kFadeSeconds + kRestSeconds;

}  // namespace

// The handles and the id are kept by reference: they must outlive this object, and a handle wired
// later is still seen.
TutorialHand::TutorialHand(engine::Handle<engine::GameObject>& hand, engine::Handle<engine::Camera>& cam,
                           engine::Handle<engine::RectTransform>& canvas, const std::string& tween_id)
    : hand_(hand), cam_(cam), canvas_(canvas), tween_id_(tween_id) {}

TutorialHand::Shown TutorialHand::show(Aiming aiming, std::function<void()> lost) {
    // Ends an earlier loop first, so that two tweens never pose the same hand.
    hide();
    engine::GameObject* hand = hand_.get();
    if (!hand) return Shown::NotImage;
    hand->set_active(true);
    if (!hand->get_component<engine::RectTransform>() || !hand->get_component<engine::Image>()) {
        hand->set_active(false);
        return Shown::NotImage;
    }
    aiming_ = std::move(aiming);
    lost_ = std::move(lost);
    if (!take_aim()) {
        hand->set_active(false);
        return Shown::NotOnCanvas;
    }
    // A value left from an earlier loop, say 1.9, would make the first pose look like a new round.
    last_seconds_ = 0.0f;
    pose(0.0f);
    engine::tween::value(*hand, 0.0f, kLoopSeconds, kLoopSeconds, [this](float seconds) { pose(seconds); })
        .set_ease("Linear")
        .set_loops(-1, engine::LoopType::Restart)
        .set_id(tween_id_);
    return Shown::Yes;
}

void TutorialHand::hide() {
    engine::Engine::current().tweens().kill(tween_id_);
    aim_.reset();
    aiming_ = {};
    lost_ = {};
    engine::GameObject* hand = hand_.get();
    if (!hand) return;
    hand->set_active(false);
    // A loop stopped in mid-fade would otherwise leave the image partly transparent.
    if (auto* image = hand->get_component<engine::Image>()) image->color.a = 1.0f;
}

bool TutorialHand::shown() const { return hand_ && hand_->active_in_hierarchy(); }

std::optional<glm::vec2> TutorialHand::WorldSpaceToLocalPointInCanvas(const glm::vec3& world) const {
    const engine::Camera* cam = cam_.get();
    const engine::RectTransform* canvas = canvas_.get();
    // A missing camera gives a depth of -1 and so fails like a point behind the camera.
    const glm::vec3 screen = cam ? cam->world_to_screen(world) : glm::vec3(0.0f, 0.0f, -1.0f);
    if (!canvas || screen.z <= 0.0f) {
        spdlog::error("Failed convert to position in canvas");
        return std::nullopt;
    }
    const engine::Rect rect = canvas->rect();
    // With the rectangle's minimum at (0, 0) and a scale of 2, screen point (540, 960) becomes
    // (270, 480).
    return (glm::vec2(screen) - rect.min()) / canvas->canvas_scale();
}

bool TutorialHand::take_aim() {
    aim_ = aiming_ ? aiming_() : std::nullopt;
    if (!aim_) return false;
    const std::optional<glm::vec2> from = WorldSpaceToLocalPointInCanvas(aim_->from_world);
    const std::optional<glm::vec2> to = WorldSpaceToLocalPointInCanvas(aim_->to_world);
    if (!from || !to) {
        // aim() must not report cells that cannot be drawn.
        aim_.reset();
        return false;
    }
    from_ = *from;
    to_ = *to;
    return true;
}

void TutorialHand::pose(float seconds) {
    // A new round: aim again at the cells as they are now.
    if (seconds < last_seconds_ && !take_aim()) {
        // hide() clears lost_, so the callback is moved out first. It runs last because it may
        // lead to show() again.
        const std::function<void()> lost = std::move(lost_);
        hide();
        if (lost) lost();
        return;
    }
    last_seconds_ = seconds;
    engine::GameObject* hand = hand_.get();
    if (!hand) return;
    auto* rect = hand->get_component<engine::RectTransform>();
    auto* image = hand->get_component<engine::Image>();
    if (!rect || !image) return;
    const float slid = std::clamp(seconds / kSlideSeconds, 0.0f, 1.0f);
    rect->anchored_position = glm::mix(from_, to_, slid);
    // At 1.25 seconds the slide is complete and the alpha is 1 - 0.25 / 0.5 = 0.5.
    image->color.a = 1.0f - std::clamp((seconds - kSlideSeconds) / kFadeSeconds, 0.0f, 1.0f);
}
