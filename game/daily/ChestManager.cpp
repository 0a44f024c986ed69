#include "game/daily/ChestManager.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiShow.h"
#include "game/core/PrefManager.h"
#include "game/core/Utility.h"
#include "game/daily/DailyTaskController.h"
#include "game/daily/DailyTaskPanel.h"
#include "game/hud/UiManager.h"

std::string ChestManager::ClaimKey(int stt) { return fmt::format("claim_chest_{}", stt); }

void ChestManager::OnEnable() {
    UpdateStatus();
    const engine::Handle<ChestManager> self = this;
    listening_ = DailyTaskController::OnCupTotalChanged.add_listener([self] {
        if (self) self->UpdateStatus();
    });
}

void ChestManager::OnDisable() {
    if (listening_) DailyTaskController::OnCupTotalChanged.remove_listener(*listening_);
    listening_.reset();
    pulse(false);
}

void ChestManager::UpdateStatus() {
    if (PrefManager::GetBool(ClaimKey(stt), false)) {
        show_opened();
        return;
    }
    if (PrefManager::GetInt(Utility::TOTAL_CUP, 0) < countCupToReward) {
        engine::set_shown(closedChest, true);
        engine::set_shown(openedChest, false);
        pulse(false);
        light(false);
        status = Locked;
        return;
    }
    pulse(true);
    light(true);
    status = Ready;
}

// A chest still out of reach stands in shadow; one that can be opened is in full colour.
void ChestManager::light(bool ready) {
    if (engine::Image* picture = closedChest ? closedChest->get_component<engine::Image>() : nullptr)
        picture->color = ready ? glm::vec4(1.0f) : LockedTint;
}

void ChestManager::OnClickClaim() {
    // Its status stays "ready" once claimed: the stored claim is what keeps it from paying twice.
    if (PrefManager::GetBool(ClaimKey(stt), false)) return;
    if (status == Locked) {
        DailyTaskPanel* panel = DailyTaskPanel::instance.get();
        if (!panel) return;
        engine::set_shown(panel->overlay, true);
        engine::set_shown(panel->popover, true);
        // The bubble stands above the chest pressed (it is anchored at the screen's top left).
        auto* bubble = panel->popover ? panel->popover->get_component<engine::RectTransform>() : nullptr;
        auto* chest = get_component<engine::RectTransform>();
        if (bubble && chest) {
            const engine::Rect at = chest->rect();
            bubble->anchored_position = at.center() - glm::vec2(0.0f, (at.size().y + bubble->size_delta.y) * 0.5f);
        }
        engine::set_text(panel->popoverValue, std::to_string(valueReward));
        // The bubble's "chest_N" animation: it pops out of the chest pressed.
        if (engine::GameObject* popover = panel->popover.get()) {
            const std::string id = fmt::format("chest_{}", stt);
            engine::Engine::current().tweens().kill(id);
            popover->transform.set_local_scale(glm::vec3(0.4f));
            engine::tween::scale(*popover, 1.0f, 0.25f).set_ease("OutBack").set_id(id);
        }
    } else if (status == Ready) {
        PrefManager::SetBool(ClaimKey(stt), true);
        UiManager* hud = UiManager::instance.get();
        if (const auto* from = get_component<engine::RectTransform>(); hud && from) hud->CreatGemsToAdd(*from, valueReward, {});
        show_opened();
    }
}

void ChestManager::show_opened() {
    pulse(false);
    engine::set_shown(closedChest, false);
    engine::set_shown(openedChest, true);
    if (button) button->interactable = false;
}

// The "chest" animation of a chest ready to open: it swells and settles, on and on.
void ChestManager::pulse(bool on) {
    if (!closedChest) return;
    const std::string id = fmt::format("chest_pulse_{}", stt);
    engine::Engine::current().tweens().kill(id);
    closedChest->transform.set_local_scale(glm::vec3(1.0f));
    if (on) engine::tween::scale(*closedChest, 1.12f, 0.5f).set_loops(-1, engine::LoopType::Yoyo).set_id(id);
}
