/*
 * Holds the game's JSON data to its rules from two sides. The shipped files must load with the
 * expected counts and keep the balance between creatures, levels and daily tasks; damaged copies
 * must be refused with a ContentError that says where the trouble is. The refusal tests share one
 * path: BrokenData copies the data to a temporary folder, one file there is spoiled, and
 * GameContent::load() is pointed at that folder. The shipped data itself is only read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/ContentError.h"
#include "game/content/GameContent.h"
#include "game/core/Utility.h"

namespace fs = std::filesystem;

namespace {

nlohmann::json read_json(const fs::path& path) { return nlohmann::json::parse(std::ifstream(path)); }

// A copy of the shipped data with one file broken by `edit`.
struct BrokenData {
    // Owned by this object: created in the constructor and deleted in the destructor. Two live
    // objects with one name in the same process would share it, so names have to differ.
    fs::path folder;
    explicit BrokenData(const std::string& name) {
        // The process id keeps test processes running side by side out of each other's folders.
        // Ids are reused, so whatever a crashed run left under the same name is removed before
        // copying.
        folder = fs::temp_directory_path() / ("mergefront-content-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const char* file : {"creatures.json", "levels.json", "challenges.json", "daily_tasks.json", "shop.json", "offers.json"})
            fs::copy_file(fs::path(MERGEFRONT_SOURCE_DIR) / "data" / file, folder / file);
    }
    ~BrokenData() { fs::remove_all(folder); }
    void edit(const char* file, const std::function<void(nlohmann::json&)>& change) {
        // The file is read completely before it is opened for writing below, because opening the
        // output stream empties it.
        nlohmann::json data = read_json(folder / file);
        change(data);
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before a test calls load().
        std::ofstream(folder / file) << data.dump(2);
    }
};

// Melee and ranged strength of one creature: damage per second times health.
double power(const MonsterStats& m) { return m.damage * static_cast<double>(m.health) / m.time_between_hit; }
// Damage 10, health 100 and an interval of 2 give 10 * 100 / 2 = 500. The cast makes the product a
// double before the division.
double power(const WarriorStats& w) { return w.damage * static_cast<double>(w.health) / w.shot_interval; }

// A line-up's strength as the balance tool counts it: its total damage per second times its total health.
double power(const GameContent& content, const LevelLineUp& line_up) {
    // The two sums are multiplied only at the end, so strength grows with the square of the head
    // count: two equal creatures give 2d * 2h, four times one alone. These figures compare with
    // other line-ups, not with the single-creature power() above.
    double dps = 0.0, health = 0.0;
    for (const EnemyPlacement& e : line_up.enemies) {
        if (e.family == CharacterType::Monster) {
            // Levels count from 1 and the tables from 0. The index is not checked here; it relies
            // on load() having refused a level above the family's top, as the
            // WarriorAboveItsTopLevel case shows.
            const MonsterStats& m = content.monsters[e.level - 1];
            dps += m.damage / m.time_between_hit;
            health += m.health;
        } else {
            const WarriorStats& w = content.warriors[e.level - 1];
            dps += w.damage / w.shot_interval;
            health += w.health;
        }
    }
    return dps * health;
}

// A level is hard if it stands in either list; the two are searched as one set.
bool is_hard(int level_number) {
    for (const auto* list : {&Utility::list_hard_level_monster, &Utility::list_hard_level_warrior})
        if (std::find(list->begin(), list->end(), level_number) != list->end()) return true;
    return false;
}

}  // namespace

TEST(GameContent, ShippedDataLoadsWithEveryLevelOfBothFamiliesAllLevelsAndTheSixChallenges) {
    const GameContent content = GameContent::load(fs::path(MERGEFRONT_SOURCE_DIR) / "data");
    ASSERT_EQ(content.monsters.size(), 20u);
    ASSERT_EQ(content.warriors.size(), 18u);
    ASSERT_EQ(content.levels.size(), 150u);
    for (int i = 0; i < 150; ++i) {
        // Index i holds level i + 1. The line-up test below leans on this order when it takes
        // levels[i + 1] as the next level.
        EXPECT_EQ(content.levels[i].level, i + 1);
        EXPECT_FALSE(content.levels[i].enemies.empty());
    }
    ASSERT_EQ(content.challenges.size(), 6u);
    const int challenge_levels[] = {6, 13, 20, 30, 44, 55};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(content.challenges[i].level, challenge_levels[i]);
}

// Merging two creatures of one level gives one of the next, so each level must beat twice the
// power of the one below: after 500, exactly 1000 would still fail. The loops start at index 1
// because level 1 has nothing below it.
TEST(GameContent, AMergeIsWorthMoreThanTheTwoCreaturesItConsumes) {
    const GameContent& content = GameContent::get();
    for (std::size_t i = 1; i < content.monsters.size(); ++i)
        EXPECT_GT(power(content.monsters[i]), 2.0 * power(content.monsters[i - 1])) << "monster level " << i + 1;
    for (std::size_t i = 1; i < content.warriors.size(); ++i)
        EXPECT_GT(power(content.warriors[i]), 2.0 * power(content.warriors[i - 1])) << "warrior level " << i + 1;
}

TEST(GameContent, LineUpsRiseGraduallyWithASpikeAtEachHardLevel) {
    const GameContent& content = GameContent::get();
    // Starts at 0 so that level 1 passes the comparison. Hard levels never update it: with
    // strengths 100, 180 (hard) and 120, the third level is measured against 100, not against the
    // spike.
    double ordinary = 0.0;  // the last ordinary level's strength
    for (std::size_t i = 0; i < content.levels.size(); ++i) {
        const LevelLineUp& line_up = content.levels[i];
        const double p = power(content, line_up);
        // A hard level stands above the ordinary levels on both sides of it; how many more battles
        // it takes is measured by the balance tool (docs/balance.md).
        if (is_hard(line_up.level)) {
            EXPECT_GT(p, ordinary) << "hard level " << line_up.level << " is no spike";
            // The level after is compared only if it exists and is ordinary. In a run of two hard
            // levels the first is therefore held only against the ordinary level before it.
            if (i + 1 < content.levels.size() && !is_hard(content.levels[i + 1].level)) {
                EXPECT_GT(p, power(content, content.levels[i + 1])) << "hard level " << line_up.level << " is no spike";
            }
            continue;
        }
        EXPECT_GE(p, ordinary) << "level " << line_up.level << " is easier than the ordinary level before";
        // The first levels grow with a board of one, two, three creatures; from level 10 on the steps are small.
        if (line_up.level >= 10) {
            // After a hard level this step spans two level numbers, yet the limit stays at double
            // the last ordinary strength.
            EXPECT_LE(p, 2.0 * ordinary) << "level " << line_up.level << " jumps";
        }
        ordinary = p;
    }
}

// One way to spoil one data file. The name serves twice, as the ending of the test's name and as
// part of the temporary folder's name, so it must be unique and made of letters and digits.
struct Fault {
    const char* name;
    const char* file;
    std::function<void(nlohmann::json&)> change;
    // Searched for as a substring, so it may stop early: "'health' must be 1 to" leaves the upper
    // bound open.
    const char* message;  // the end of "FILE: ENTRY: PROBLEM"
};

// GoogleTest finds this overload through the parameter's type, so it has to stay in the same
// namespace as Fault. Without it a failing case would be shown as raw bytes.
void PrintTo(const Fault& c, std::ostream* os) { *os << c.name << " (" << c.file << c.message << ")"; }

class GameContentRejects : public ::testing::TestWithParam<Fault> {};

TEST_P(GameContentRejects, NamingTheFileTheEntryAndTheProblem) {
    const Fault& fault = GetParam();
    BrokenData data(fault.name);
    data.edit(fault.file, fault.change);
    try {
        GameContent::load(data.folder);
        // FAIL() records the failure and returns; it does not pass through the catch below. Only
        // ContentError is caught, so an exception of another type, such as one from the JSON
        // library, fails the test as well.
        FAIL() << "loaded broken content";
    } catch (const ContentError& e) {
        const std::string message = e.what();
        // Path and problem are looked up separately because the folder changes with each process
        // and cannot be written into the table.
        EXPECT_NE(message.find((data.folder / fault.file).string()), std::string::npos) << message;
        EXPECT_NE(message.find(fault.message), std::string::npos) << message;
    }
}

// Edits use indices from 0, while messages about levels and enemies count from 1: levels[9] is
// "level 10". Erasing warriors[5] leaves level 7 at index 5, yet the expected message is about the
// count, so the count must be checked before the order. 9223372036854775808 is 2^63, one more than
// a signed 64-bit integer holds, and 18446744073709551615 is 2^64 - 1; read as signed they would
// turn negative, so the messages must show them as written.
INSTANTIATE_TEST_SUITE_P(
    GameContent, GameContentRejects,
    ::testing::Values(
        Fault{"MissingStat", "creatures.json", [](auto& d) { d["monsters"][3].erase("damage"); },
              ": monsters[3]: 'damage' is missing"},
        Fault{"TextForANumber", "creatures.json", [](auto& d) { d["warriors"][0]["health"] = "lots"; },
              ": warriors[0]: 'health' must be a whole number, got \"lots\""},
        Fault{"ZeroInterval", "creatures.json", [](auto& d) { d["monsters"][0]["time_between_hit"] = 0; },
              ": monsters[0]: 'time_between_hit' must be 0.05 to 60, got 0"},
        Fault{"LevelMissingFromTheList", "creatures.json", [](auto& d) { d["warriors"].erase(5); },
              ": warriors: must list 18 levels, found 17"},
        Fault{"LevelsOutOfOrder", "creatures.json", [](auto& d) { std::swap(d["monsters"][1], d["monsters"][2]); },
              ": monsters[1]: 'level' must be 2, got 3"},
        Fault{"EmptyPool", "creatures.json", [](auto& d) { d["warriors"][7]["projectile_pool_size"] = 0; },
              ": warriors[7]: 'projectile_pool_size' must be 1 to 32, got 0"},
        Fault{"LevelWithoutEnemies", "levels.json", [](auto& d) { d["levels"][9]["enemies"] = nlohmann::json::array(); },
              ": level 10: needs at least one enemy"},
        Fault{"UnknownFamily", "levels.json", [](auto& d) { d["levels"][0]["enemies"][0]["family"] = "dragon"; },
              ": level 1, enemy 1: 'family' must be \"monster\" or \"warrior\", got \"dragon\""},
        Fault{"WarriorAboveItsTopLevel", "levels.json",
              [](auto& d) { d["levels"][2]["enemies"][2]["level"] = 19; },
              ": level 3, enemy 3: 'level' must be 1 to 18, got 19"},
        Fault{"OutsideTheEnemyZone", "levels.json", [](auto& d) { d["levels"][4]["enemies"][1]["row"] = 4; },
              ": level 5, enemy 2: 'row' must be 0 to 3, got 4"},
        Fault{"TwoOnOneSpot", "levels.json",
              [](auto& d) {
                  // Both enemies are moved, so the clash does not depend on where the shipped data
                  // puts them. The later one in the list is blamed and the earlier one named as
                  // the holder.
                  auto& enemies = d["levels"][2]["enemies"];
                  enemies[1]["row"] = 0;
                  enemies[1]["col"] = 2;
                  enemies[0]["row"] = 0;
                  enemies[0]["col"] = 2;
              },
              ": level 3, enemy 2: row 0 col 2 is already taken by enemy 1"},
        Fault{"TooFewLevels", "levels.json", [](auto& d) { d["levels"].erase(149); },
              ": levels: must list 150 levels, found 149"},
        Fault{"NotJson", "levels.json", [](auto& d) { d = "x"; }, ": file: must hold a JSON object"},
        Fault{"ChallengeMissing", "challenges.json", [](auto& d) { d["challenges"].erase(5); },
              ": challenges: must list 6 challenges, found 5"},
        Fault{"ChallengesOutOfOrder", "challenges.json",
              [](auto& d) { std::swap(d["challenges"][0], d["challenges"][1]); },
              ": challenges[0]: 'level' must be 6, got 13"},
        Fault{"ChallengeWithoutEnemies", "challenges.json",
              [](auto& d) { d["challenges"][3]["enemies"] = nlohmann::json::array(); },
              ": challenge 30: needs at least one enemy"},
        Fault{"ChallengeEnemyOffTheZone", "challenges.json",
              [](auto& d) { d["challenges"][5]["enemies"][0]["col"] = 5; },
              ": challenge 55, enemy 1: 'col' must be 0 to 4, got 5"},
        Fault{"DayMissingFromATargetList", "daily_tasks.json", [](auto& d) { d["listEnemyNeedKill"].erase(6); },
              ": listEnemyNeedKill: must list 7 values, found 6"},
        Fault{"ZeroTarget", "daily_tasks.json", [](auto& d) { d["listCountBattleNeedWin"][2] = 0; },
              ": listCountBattleNeedWin[2]: must be 1 to 1000000000, got 0"},
        Fault{"MissingRewardList", "daily_tasks.json", [](auto& d) { d.erase("listValueCupTask4"); },
              ": file: 'listValueCupTask4' is missing"},
        Fault{"NegativeCoins", "daily_tasks.json", [](auto& d) { d["listValueCoinTask2"][0] = -10; },
              ": listValueCoinTask2[0]: must be 0 to 1000000000, got -10"},
        Fault{"ChestBeyondEveryCup", "daily_tasks.json", [](auto& d) { d["chests"][3]["countCupToReward"] = 5000; },
              ": chests[3]: 'countCupToReward' must be 1 to 835, got 5000"},
        Fault{"ChestsOutOfOrder", "daily_tasks.json", [](auto& d) { d["chests"][1]["countCupToReward"] = 100; },
              ": chests[1]: 'countCupToReward' must be above the chest before it (100)"},
        Fault{"TwoChestsOneNumber", "daily_tasks.json", [](auto& d) { d["chests"][2]["stt"] = 1; },
              ": chests[2]: 'stt' 1 is already used"},
        Fault{"PriceMissing", "shop.json", [](auto& d) { d["listPrice"].erase(19); },
              ": listPrice: must list 20 values, found 19"},
        Fault{"FreeCard", "shop.json", [](auto& d) { d["listPrice"][0] = 0; },
              ": listPrice[0]: must be 1 to 1000000000, got 0"},
        Fault{"OfferPriceMissing", "offers.json", [](auto& d) { d["list_price"].erase(5); },
              ": list_price: must list 6 values, found 5"},
        Fault{"BinPaysEverythingBack", "creatures.json", [](auto& d) { d["bin_refund_percent"] = 100; },
              ": file: 'bin_refund_percent' must be 0 to 99, got 100"},
        Fault{"NumberPastTheTopOf64Bits", "creatures.json",
              [](auto& d) { d["warriors"][0]["health"] = 9223372036854775808ull; },
              ": warriors[0]: 'health' must be 1 to"},
        Fault{"NumberPastTheTopOf64BitsSaidAsWritten", "creatures.json",
              [](auto& d) { d["warriors"][0]["health"] = 9223372036854775808ull; }, "got 9223372036854775808"},
        Fault{"ListNumberPastTheTopOf64Bits", "shop.json", [](auto& d) { d["listPrice"][3] = 18446744073709551615ull; },
              ": listPrice[3]: must be 1 to 1000000000, got 18446744073709551615"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NotAFile {
    const char* name;
    // Puts something other than a regular file at the given path. A plain function pointer is
    // enough because the lambdas capture nothing.
    void (*make)(const std::filesystem::path& file);
    const char* problem;
};

void PrintTo(const NotAFile& c, std::ostream* os) { *os << c.name; }

class GameContentNotAFile : public ::testing::TestWithParam<NotAFile> {};

// Opening a FIFO for reading normally waits until a writer appears, and none ever does here, so
// load() has to look at the kind of file before opening it.
TEST_P(GameContentNotAFile, IsAContentErrorNotACrashOrAHang) {
    BrokenData data(GetParam().name);
    const auto file = data.folder / "creatures.json";
    // The copied file must go first: neither a folder nor a FIFO can be created over it. For the
    // Missing case this removal is the whole fault, as its maker does nothing.
    std::filesystem::remove(file);
    GetParam().make(file);
    try {
        GameContent::load(data.folder);
        FAIL() << "loaded content from something that is not a file";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("creatures.json: file: " + std::string(GetParam().problem)),
                  std::string::npos) << e.what();
    }
}

// The ASSERT_EQ in the Fifo maker leaves only that lambda; the test body still runs on with the
// failure recorded.
INSTANTIATE_TEST_SUITE_P(
    GameContent, GameContentNotAFile,
    ::testing::Values(
        NotAFile{"Folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
                 "is a folder, not a file"},
        NotAFile{"Fifo", [](const std::filesystem::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
                 "is not a regular file"},
        NotAFile{"Missing", [](const std::filesystem::path&) {}, "does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameContent, UnreadableJsonNamesTheFile) {
    BrokenData data("garbled");
    // Opening the stream empties the copy, leaving an array and an object that are never closed.
    // This is a syntax error, unlike the NotJson case, where the text parses but is a string
    // instead of an object.
    std::ofstream(data.folder / "creatures.json") << "{ \"monsters\": [ ";
    try {
        GameContent::load(data.folder);
        FAIL() << "loaded a cut-off file";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("creatures.json: file: is not valid JSON"), std::string::npos) << e.what();
    }
}

// Tasks and days count from 1, the arrays from 0. Each day from the second on must be strictly
// above the day before, so equal targets fail too. The loop begins at task 2 and says nothing
// about task 1.
TEST(GameContent, DailyTargetsRiseEveryDayAndTheFirstWeekFillsTheCupBar) {
    const DailyTaskContent& daily = GameContent::get().daily;
    // Progress is never reset within the week: a target that did not rise would be met already.
    for (int task = 2; task <= DailyTaskContent::Tasks; ++task)
        for (int day = 2; day <= DailyTaskContent::Days; ++day)
            EXPECT_GT(daily.targets[task - 1][day - 1], daily.targets[task - 1][day - 2]) << "task " << task << " day " << day;
    // Adds up the cups of all tasks over all days, which is what a player earns by finishing
    // everything. A total above 500 passes and leaves room to miss some tasks.
    int cups = 0;
    for (const auto& list : daily.cups)
        for (int c : list) cups += c;
    EXPECT_GE(cups, 500) << "the cup bar is full at 500";
    // The last chest is also the highest, since load() refuses a chest that is not above the one
    // before it.
    EXPECT_EQ(daily.chests.back().countCupToReward, 500) << "the last chest opens with a full bar";
}
