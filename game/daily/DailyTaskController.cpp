/*
 * Works out the daily programme from stored preferences: a day count, one claim flag per task and
 * day, and running totals for the counted tasks. Waking the controller compares today's date with
 * the stored one and moves the day count on by at most one. The queries then read the preferences
 * afresh on each call, so a claim or a raised counter shows in the next answer. Targets, coins and
 * cups come from the tables, with task and day counted from 1 and shifted to 0 for the lookup.
 */
#include "game/daily/DailyTaskController.h"

#include <array>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "game/core/CalendarDate.h"
#include "game/core/InstanceSlot.h"
#include "game/core/PrefManager.h"
#include "game/core/Utility.h"

namespace {

// Indexed by task - 1, in the same order as kTitles and the tables. The null is task 1, which has
// no counter.
const std::array<const std::string*, DailyTaskController::TasksCount> kCounters = {
    nullptr, &Utility::SPEND_COIN, &Utility::KILL_ENEMY, &Utility::MERGE_MONSTER, &Utility::WIN_BATTLE, &Utility::SPEND_RUBY};

// The title pieces of the counted tasks: before and after the target.
const std::array<std::pair<const char*, const char*>, DailyTaskController::TasksCount> kTitles = {{
    {"", ""},
    {"Spend ", " Coins"},
    {"Kill ", " Enemies"},
    {"Merge ", " Monsters"},
    {"Win ", " Battles"},
    {"Spend ", " Ruby"},
}};

}  // namespace

void DailyTaskController::Awake() {
    instance_slot::claim(Instance, *this);
    // The check stores today's date as it answers, so a second wake on the same date adds nothing.
    // The default of 0 makes the first count 1.
    if (IsNewDay()) PrefManager::SetInt(Utility::COUNT_DAY_LOGINED, PrefManager::GetInt(Utility::COUNT_DAY_LOGINED, 0) + 1);
}

void DailyTaskController::OnDestroy() {
    instance_slot::release(Instance, *this);
}

bool DailyTaskController::IsNewDay() {
    const CalendarDate today = CalendarDate::Today();
    const std::string stored = PrefManager::GetString(PrefManager::KEY_LAST_CHECKED_DATE, "");
    if (!stored.empty()) {
        if (const auto last = CalendarDate::FromIso(stored)) {
            // A clock set back counts nothing until the date passes the stored one. With the 10th
            // stored, the 9th and 10th return false, and opening next on the 13th returns true
            // once, not three times.
            if (today <= *last) return false;
        } else {
            // Only this game writes the key; a damaged value counts as a day passed and is mended.
            spdlog::error("stored '{}' is not a date: \"{}\"; counting a new day", PrefManager::KEY_LAST_CHECKED_DATE, stored);
        }
    }
    // Reached on a first launch, a later date or an unreadable value, so the next call compares
    // against a good date.
    PrefManager::SetString(PrefManager::KEY_LAST_CHECKED_DATE, today.Iso());
    return true;
}

// A count of 7 is still inside the programme; 8 is the first outside.
bool DailyTaskController::IsBefore7Day() { return PrefManager::GetInt(Utility::COUNT_DAY_LOGINED, 0) < 8; }

// The count goes to 1 rather than 0 because the current day is itself day 1. The last checked date
// is left alone, so waking again today does not count a second day.
void DailyTaskController::RestartProgramme() {
    PrefManager::SetBool(PrefManager::KEY_IS_DONE_SEVENTH_DAY, true);
    PrefManager::SetInt(Utility::COUNT_DAY_LOGINED, 1);
    for (int day = 1; day <= DaysCount; ++day)
        for (int task = 1; task <= TasksCount; ++task) PrefManager::SetBool(ClaimKey(task, day), false);
    for (const std::string* key :
         {&Utility::SPEND_COIN, &Utility::SPEND_RUBY, &Utility::MERGE_MONSTER, &Utility::KILL_ENEMY, &Utility::WIN_BATTLE})
        PrefManager::SetInt(*key, 0);
}

int DailyTaskController::LoginDay() { return PrefManager::GetInt(Utility::COUNT_DAY_LOGINED, 1); }

std::string DailyTaskController::ClaimKey(int task, int day) { return fmt::format("claim_task_{0}_day{1}", task, day); }

bool DailyTaskController::IsClaimed(int task, int day) { return PrefManager::GetBool(ClaimKey(task, day), false); }

const std::string& DailyTaskController::CounterKey(int task) {
    static const std::string none;
    // A task outside 1 to 6 throws here instead of reading past the array. The static empty string
    // gives task 1 something lasting to return by reference.
    const std::string* key = kCounters.at(task - 1);
    return key ? *key : none;
}

int DailyTaskController::Progress(int task) const {
    if (task == 1) return 1;
    // No day is involved: a task measures the same running total on whichever day tab is shown.
    return PrefManager::GetInt(CounterKey(task), 0);
}

int DailyTaskController::Target(int task, int day) const {
    if (task == 1) return 1;
    return tables.targets.at(task - 1).at(day - 1);
}

int DailyTaskController::CoinReward(int task, int day) const { return tables.coins.at(task - 1).at(day - 1); }

int DailyTaskController::CupReward(int task, int day) const { return tables.cups.at(task - 1).at(day - 1); }

std::string DailyTaskController::Title(int task, int day) const {
    if (task == 1) return tables.titleTask1;
    const auto& [before, after] = kTitles.at(task - 1);
    // For task 3 with a target of 50 this gives "Kill 50 Enemies".
    return before + std::to_string(Target(task, day)) + after;
}

bool DailyTaskController::IsClaimable(int day) const {
    if (LoginDay() < day) return false;
    // Task 1 has progress and target both at 1, so being unclaimed is enough, and the loop below
    // can start at 2.
    if (!IsClaimed(1, day)) return true;
    for (int task = 2; task <= TasksCount; ++task)
        if (!IsClaimed(task, day) && Progress(task) >= Target(task, day)) return true;
    return false;
}
