/*
 * Shows one programme day at a time and lets the player move between the days reached so far.
 * Opening it takes the day from the controller, then redraws rows, tabs and cups; a tab press
 * changes currentDay and redraws rows and tabs. The rows read currentDay back through the panel's
 * instance, so it has to be set before they are reset.
 */
#include "game/daily/DailyTaskPanel.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiShow.h"
#include "game/board/GameController.h"
#include "game/core/InstanceSlot.h"
#include "game/core/PrefManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/daily/DailyTaskController.h"
#include "game/hud/UiManager.h"

void DailyTaskPanel::Awake() { instance_slot::claim(instance, *this); }

void DailyTaskPanel::OnDestroy() {
    instance_slot::release(instance, *this);
}

void DailyTaskPanel::OnEnable() {
    // A count of 0 opens day 1, and 8, before the restart, opens day 7. The reached day is a
    // snapshot, so tabs unlock on the next opening.
    currentDay = lastLoginDay = std::clamp(DailyTaskController::LoginDay(), 1, DailyTaskController::DaysCount);
    refresh_tasks();
    refresh_tabs();
    UpdateTotalCup();
    if (opened_before_) return;
    // The move below is relative, so running it on each opening would push the list up by another
    // strip height every time.
    opened_before_ = true;
    // The chests are a first-week reward: after it the task list takes the strip's room.
    if (PrefManager::GetBool(PrefManager::KEY_IS_DONE_SEVENTH_DAY, false) && rewardBonusContainerObj) {
        rewardBonusContainerObj->set_active(false);
        auto* strip = rewardBonusContainerObj->get_component<engine::RectTransform>();
        auto* list = taskContainerObj ? taskContainerObj->get_component<engine::RectTransform>() : nullptr;
        // Canvas y grows downwards: moving the list up takes the strip's height off its y.
        if (strip && list) list->anchored_position.y -= strip->size_delta.y;
    }
}

void DailyTaskPanel::refresh_tasks() {
    for (const auto& row : listTask)
        if (row) row->Reset();
}

void DailyTaskPanel::refresh_tabs() {
    for (int i = 0; i < static_cast<int>(listBtnDay.size()); ++i) {
        engine::Image* tab = listBtnDay[i].get();
        if (!tab) continue;
        // Tabs count from 0 and days from 1: on day 3, tabs 0 to 2 are open and the rest locked.
        const bool locked = i > lastLoginDay - 1;
        (i == currentDay - 1 && !locked ? selected : notSelected).apply(*tab, true);
        if (auto* button = tab->get_component<engine::Button>()) button->interactable = !locked;
    }
}

void DailyTaskPanel::OnClickDay(int index) {
    if (index < 1 || index > lastLoginDay) return;  // a locked day shows nothing
    currentDay = index;
    refresh_tasks();
    refresh_tabs();
}

void DailyTaskPanel::OnClickClose() {
    play_sound("button");  // every button of the game clicks, closing ones too
    game_object().set_active(false);
    UiManager::RaiseShowDialogState(false);
    if (GameController* board = GameController::Instance.get()) board->game_run = true;
}

void DailyTaskPanel::OnClickOverlay() {
    engine::set_shown(popover, false);
    engine::set_shown(overlay, false);
}

void DailyTaskPanel::UpdateTotalCup() {
    const int cups = PrefManager::GetInt(Utility::TOTAL_CUP, 0);
    engine::set_text(totalCup, std::to_string(cups));
    // The cast keeps the division from being cut to whole numbers: 250 cups fill 0.5 of the bar,
    // and 700 stop at 1.
    if (sliderCup) sliderCup->fill_amount = std::min(1.0f, static_cast<float>(cups) / FullCupBar);
}
