/*
 * Refreshes one day's badge from an endless routine that checks, then waits a second; without a
 * task controller the badge is hidden.
 */
#include "game/daily/CheckCompleteTask.h"

#include "engine/ui/UiShow.h"
#include "game/daily/DailyTaskController.h"

void CheckCompleteTask::OnEnable() { start_routine(check_every_second()); }

engine::Routine CheckCompleteTask::check_every_second() {
    while (true) {
        const DailyTaskController* tasks = DailyTaskController::Instance.get();
        engine::set_shown(badge, tasks && tasks->IsClaimable(day));
        co_await engine::wait_seconds(1.0);
    }
}
