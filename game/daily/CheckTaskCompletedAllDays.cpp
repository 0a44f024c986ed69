/*
 * Restarts a programme whose days are over, then matches the badge to the claimable days on every
 * update.
 */
#include "game/daily/CheckTaskCompletedAllDays.h"

#include <algorithm>

#include "engine/ui/UiShow.h"
#include "game/daily/DailyTaskController.h"

void CheckTaskCompletedAllDays::Start() {
    if (!DailyTaskController::IsBefore7Day()) DailyTaskController::RestartProgramme();
}

void CheckTaskCompletedAllDays::Update() {
    const DailyTaskController* tasks = DailyTaskController::Instance.get();
    bool claimable = false;
    if (tasks) {
        // Days not yet reached are left out: on login day 3, only days 1 to 3 are tried.
        const int last = std::min(DailyTaskController::LoginDay(), DailyTaskController::DaysCount);
        for (int day = 1; day <= last && !claimable; ++day) claimable = tasks->IsClaimable(day);
    }
    engine::set_shown(taskNotificationImg, claimable);
}
