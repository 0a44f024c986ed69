/*
 * Loads the daily tasks and their chests from one JSON file, stopping with an exception at the
 * first bad value. The target, coin and cup lists are filled task by task, and then read_chests
 * checks the chests against the total of those cups, so it has to run last.
 */
#include "game/content/DailyTaskContent.h"

#include <numeric>

#include <fmt/format.h>

#include "game/content/ContentReader.h"

namespace {

constexpr int kBig = 1'000'000'000;

// The target list of each task that counts something (tasks 2 to 6), by the names the
// design gives them.
constexpr std::array<const char*, DailyTaskContent::Tasks> kTargetLists = {
    nullptr, "listCountCoinNeedToSpend", "listEnemyNeedKill", "listMonsterNeedMerge", "listCountBattleNeedWin",
    "listCountRubyNeedToSpend"};

void read_chests(const ContentReader& reader, DailyTaskContent& content) {
    int all_cups = 0;
    // The sum covers all six tasks over all seven days; if it is 60, a threshold of 61 is refused,
    // and if it is 0, every chest is.
    for (const auto& list : content.cups) all_cups += std::accumulate(list.begin(), list.end(), 0);
    const nlohmann::json& list = reader.array(reader.root(), "file", "chests");
    if (list.empty()) reader.fail("chests", "needs at least one chest");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string entry = fmt::format("chests[{}]", i);
        ChestContent chest;
        chest.stt = reader.whole(list[i], entry, "stt", 1, kBig);
        // A chest the first seven days cannot fill would never open.
        chest.countCupToReward = reader.whole(list[i], entry, "countCupToReward", 1, all_cups);
        chest.valueReward = reader.whole(list[i], entry, "valueReward", 1, kBig);
        for (const ChestContent& before : content.chests) {
            // The number goes into the chest's stored key, so two chests sharing it would share
            // their saved state.
            if (before.stt == chest.stt) reader.fail(entry, fmt::format("'stt' {} is already used", chest.stt));
            // Thresholds must rise strictly: after 10 and 20, another 20 is refused.
            if (before.countCupToReward >= chest.countCupToReward)
                reader.fail(entry, fmt::format("'countCupToReward' must be above the chest before it ({})",
                                               before.countCupToReward));
        }
        content.chests.push_back(chest);
    }
}

}  // namespace

DailyTaskContent DailyTaskContent::read(const std::filesystem::path& path) {
    const ContentReader reader(path);
    DailyTaskContent content;
    content.titleTask1 = reader.text(reader.root(), "file", "titleTask1");
    if (content.titleTask1.empty()) reader.fail("titleTask1", "must not be empty");
    for (int task = 1; task <= Tasks; ++task) {
        const int k = task - 1;
        // Task 1 has no list name and keeps an empty target list. A target must be at least 1,
        // while coins and cups may be 0.
        if (kTargetLists[k]) content.targets[k] = reader.whole_list(reader.root(), "file", kTargetLists[k], Days, 1, kBig);
        content.coins[k] = reader.whole_list(reader.root(), "file", fmt::format("listValueCoinTask{}", task), Days, 0, kBig);
        content.cups[k] = reader.whole_list(reader.root(), "file", fmt::format("listValueCupTask{}", task), Days, 0, kBig);
    }
    read_chests(reader, content);
    return content;
}
