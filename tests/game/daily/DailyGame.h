#pragma once
#include <string>

#include "game/daily/ChestManager.h"
#include "game/hud/FlyingCurrency.h"
#include "game/daily/DailyTaskController.h"
#include "game/daily/DailyTaskPanel.h"
#include "tests/game/hud/HudGame.h"

// The main scene past the tutorial on a wall clock the test sets, with the daily-task
// panel one tap away.
struct DailyGame : HudGame {
    // Sets the local wall clock ("YYYY-MM-DDTHH:MM:SS").
    void at(const std::string& iso) { ASSERT_TRUE(t.engine.clock().set_local(iso)) << iso; }
    // A player past the tutorial, with 10 coins, starting on that date.
    void begin(const std::string& iso) {
        at(iso);
        play(10, 2);
    }
    // A new start of the main scene (the player comes back), on the clock as it stands.
    void restart() {
        start(1);
        frames(2);
    }
    void open_panel() {
        tap("btn_daily_task");
        frames(1);
    }
    DailyTaskPanel& panel() { return *DailyTaskPanel::instance; }
    TaskItem& row(int task) { return *panel().listTask.at(task - 1); }
    ChestManager& chest(int stt) {
        for (ChestManager* c : t.engine.find_objects_of_type<ChestManager>(true))
            if (c->stt == stt) return *c;
        throw std::runtime_error("no chest " + std::to_string(stt));
    }
    static int day() { return PrefManager::GetInt("count_day_logined"); }
    // Waits out a flight of coins or gems.
    // The flight's sprites land, and the counter counts up after them.
    void land() { seconds(1.6 + FlyingCurrency::CountSeconds); }
};
