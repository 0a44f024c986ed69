#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Signal.h"
#include "game/content/DailyTaskContent.h"

// The seven-day programme of daily tasks: counts a new calendar day each time the main
// scene starts, and answers what each task of each day asks and pays. One in the main scene.
class DailyTaskController : public engine::Behaviour {
public:
    static constexpr int TasksCount = 6;
    static constexpr int DaysCount = 7;

    static inline engine::Handle<DailyTaskController> Instance;
    // Raised whenever a claim adds cups.
    static inline engine::Signal<> OnCupTotalChanged;

    DailyTaskContent tables;  // set by the scene from data/daily_tasks.json

    // Registers and counts the day: the first day ever is day 1.
    void Awake() override;
    void OnDestroy() override;

    // True once for each later local calendar date (a gap of days counts once); stores today.
    static bool IsNewDay();
    // The programme is still within its seven days.
    static bool IsBefore7Day();
    // The eighth counted day is day 1 again: claims and counters cleared, cups and chests kept.
    static void RestartProgramme();
    // The programme day, 1 to 7 (8 only until the restart).
    static int LoginDay();
    // "claim_task_{0}_day{1}".
    static std::string ClaimKey(int task, int day);
    static bool IsClaimed(int task, int day);
    // The stored total a task counts ("spend_coins", ...); empty for task 1, the visit.
    static const std::string& CounterKey(int task);

    // What the row of a task shows for a day: its counter against the target (the visit: 1/1).
    int Progress(int task) const;
    int Target(int task, int day) const;
    int CoinReward(int task, int day) const;
    int CupReward(int task, int day) const;
    std::string Title(int task, int day) const;
    // Something of that day can be claimed (both badges ask this).
    bool IsClaimable(int day) const;
};
