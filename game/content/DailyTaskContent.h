#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

// One chest on the cup strip of the daily-task panel.
struct ChestContent {
    int stt = 0;               // the chest's number, in its stored key
    int countCupToReward = 0;  // cups that open it
    int valueReward = 0;       // gems it pays, once
};

// The seven-day programme of daily tasks (data/daily_tasks.json): for each of the six
// tasks its targets (none for task 1, the visit), coins and cups, entry d - 1 for day d;
// and the cup chests.
struct DailyTaskContent {
    static constexpr int Tasks = 6;
    static constexpr int Days = 7;

    std::string titleTask1;
    std::array<std::vector<int>, Tasks> targets;  // position k - 1 for task k; task 1's stays empty
    std::array<std::vector<int>, Tasks> coins;
    std::array<std::vector<int>, Tasks> cups;
    std::vector<ChestContent> chests;  // in strip order, thresholds rising

    // Throws ContentError naming the file, the entry and the problem.
    static DailyTaskContent read(const std::filesystem::path& path);
};
