/*
 * Draws one task row for the day the panel shows, and pays its reward when claimed. Reset reads
 * the controller, sets the icons, bar and buttons, and keeps the two reward amounts; OnClickClaim
 * pays those kept amounts, so Reset must have run for the same day first. A claim is recorded in
 * the preferences, which later resets read back.
 */
#include "game/daily/TaskItem.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiShow.h"
#include "game/core/PrefManager.h"
#include "game/core/Utility.h"
#include "game/daily/DailyTaskController.h"
#include "game/daily/DailyTaskPanel.h"
#include "game/hud/UiManager.h"

using engine::set_shown;
using engine::set_text;

namespace {

// Without a panel the row falls back to day 1.
int shown_day() {
    const DailyTaskPanel* panel = DailyTaskPanel::instance.get();
    return panel ? panel->currentDay : 1;
}

}  // namespace

void TaskItem::Reset() {
    const DailyTaskController* tasks = DailyTaskController::Instance.get();
    if (!tasks) return;
    const int day = shown_day();
    const bool first_week = DailyTaskController::IsBefore7Day();
    set_shown(iconBefore7Day, first_week);
    set_shown(iconAfter7Day, !first_week);

    const int target = tasks->Target(sttTask, day);
    const int count = tasks->Progress(sttTask);
    const int shown = std::min(count, target);
    // A finished task gets exactly 1.0f, which the equality test below relies on. A target of 0
    // with a count of 0 also lands here, so nothing is divided by zero.
    const float fill = count >= target ? 1.0f : static_cast<float>(count) / static_cast<float>(target);
    if (progress) progress->fill_amount = fill;
    set_text(textProgress, std::to_string(shown) + "/" + std::to_string(target));

    const bool complete = fill == 1.0f;
    const bool claimed = DailyTaskController::IsClaimed(sttTask, day);
    set_shown(btnClaim, complete && !claimed);
    set_shown(btnClaimed, complete && claimed);

    _valueCoin = tasks->CoinReward(sttTask, day);
    _valueCup = tasks->CupReward(sttTask, day);
    // Task 1 keeps the caption its text already has.
    if (sttTask != 1) set_text(nameTask, tasks->Title(sttTask, day));
    set_text(valueCoin, "+" + std::to_string(_valueCoin));
    set_text(valueCup, "+" + std::to_string(_valueCup));
}

void TaskItem::OnClickClaim() {
    const int day = shown_day();
    // The button only shows on a finished, unclaimed row; a call from elsewhere pays nothing more.
    const DailyTaskController* tasks = DailyTaskController::Instance.get();
    if (!tasks || DailyTaskController::IsClaimed(sttTask, day) || tasks->Progress(sttTask) < tasks->Target(sttTask, day))
        return;
    // The flag is stored before anything is paid, so a repeated press stops at the check above.
    PrefManager::SetBool(DailyTaskController::ClaimKey(sttTask, day), true);
    set_shown(btnClaim, false);
    set_shown(btnClaimed, true);
    UiManager* hud = UiManager::instance.get();
    // The coins start from the claim button although it has just been hidden, or from the row if
    // there is no button.
    const auto* from = btnClaim ? btnClaim->get_component<engine::RectTransform>() : get_component<engine::RectTransform>();
    if (hud && from) hud->CreateCoinsToAdd(*from, _valueCoin);
    if (DailyTaskController::IsBefore7Day()) {
        PrefManager::SetInt(Utility::TOTAL_CUP, PrefManager::GetInt(Utility::TOTAL_CUP, 0) + _valueCup);
        // Raised after the new total is stored, so listeners that read it get the new value. Once
        // the seven days are over, a claim pays coins but no cups.
        DailyTaskController::OnCupTotalChanged.invoke();
    }
    if (DailyTaskPanel* panel = DailyTaskPanel::instance.get()) panel->UpdateTotalCup();
}
