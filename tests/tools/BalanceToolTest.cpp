/*
 * Drives the balance tool from play to written report. BalancePlayer plays a named strategy
 * through the real game and returns one LevelRecord per level; a StrategyRun joins those records
 * to their strategy, and BalanceReport and BalanceCharts turn it into figures, tables and images.
 * Some tests judge records from short seeded runs, while another makes its records by hand so that
 * each figure can be worked out on paper. Output goes to a scratch folder and is read back from
 * disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/sdl/PngFile.h"
#include "tests/engine/settings/ScratchFolder.h"
#include "tools/balance/BalanceCharts.h"
#include "tools/balance/BalancePlayer.h"
#include "tools/balance/BalanceReport.h"

namespace {

// A file that cannot be opened gives an empty string, so a missing report shows up in the checks
// that look for text, not here.
std::string read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<LevelRecord> play(const std::string& strategy, int levels, std::uint64_t seed = 7) {
    BalancePlayer::Limits limits;
    limits.levels = levels;
    limits.max_battles = 40;
    return BalancePlayer(*BalanceStrategy::named(strategy), seed, limits).play();
}

}  // namespace

// The short run CI plays: the first levels from a fresh profile, through the real game.
TEST(BalanceTool, PlaysTheFirstLevelsFromAFreshProfile) {
    for (const std::string strategy : {"mixed", "monsters-ads"}) {
        SCOPED_TRACE(strategy);
        const std::vector<LevelRecord> levels = play(strategy, 4);
        ASSERT_EQ(levels.size(), 4u);
        // Carries the running total from one level to the next: attempts of 1 and then 2 must give
        // totals of 1 and 3.
        int battles = 0;
        for (const LevelRecord& r : levels) {
            SCOPED_TRACE(r.level);
            EXPECT_TRUE(r.won);
            EXPECT_GE(r.attempts, 1);
            EXPECT_EQ(r.battles_total, battles + r.attempts);
            battles = r.battles_total;
            EXPECT_GT(r.hit_coins, 0);
            EXPECT_GT(r.enemy_strength, 0);
            EXPECT_GT(r.board_strength, 0);
            EXPECT_GE(r.board_creatures, 1);
        }
        EXPECT_EQ(levels[0].level, 1);
        EXPECT_EQ(levels[3].level, 4);
        if (strategy == "monsters-ads") {
            for (const LevelRecord& r : levels) EXPECT_EQ(r.top_warrior, 0) << "a monsters-only player bought a warrior";
            // These figures are per level (the economy test adds them up), so the ad and its coins
            // must fall within level 4 itself.
            EXPECT_GT(levels[3].ads_watched, 0);
            EXPECT_GT(levels[3].reward_coins, 0);
        }
    }
}

// The player of the whole economy reaches what lies around the board through the game's own panels.
TEST(BalanceTool, TheEconomyPlayerClaimsDailyTasksAndFreeGemsAndSummonsWithThem) {
    const std::vector<LevelRecord> levels = play("economy-ads", 5);
    ASSERT_EQ(levels.size(), 5u);
    std::int64_t tasks = 0;
    int summons = 0, ads = 0, battles = 0;
    for (const LevelRecord& r : levels) {
        tasks += r.task_coins;
        summons += r.summons_bought;
        ads += r.ads_watched;
        battles += r.attempts;
        // Task and treasure coins are counted inside the reward coins, so their sum may equal that
        // figure but not pass it.
        EXPECT_LE(r.task_coins + r.treasure_coins, r.reward_coins) << r.level;
    }
    EXPECT_GT(tasks, 0) << "the day's tasks";
    EXPECT_GT(summons, 0) << "cards bought with the gem shop's gems";
    EXPECT_GT(ads, battles) << "free gems and the like, beside one result-screen claim a battle";
}

TEST(BalanceTool, TheSameSeedReplaysTheSameRun) {
    // Each call builds its own player, so state carried over from the first run would show up as a
    // difference.
    const auto a = play("mixed", 3, 11), b = play("mixed", 3, 11);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].attempts, b[i].attempts);
        EXPECT_EQ(a[i].hit_coins, b[i].hit_coins);
        EXPECT_EQ(a[i].coins_after, b[i].coins_after);
    }
}

// The figures the targets are read from, on a run made up by hand: hard levels 6 and 11, and an
// ordinary level 9 that took five attempts among levels won at the first try.
TEST(BalanceTool, SpikesAndWallsAreMeasuredAgainstTheOrdinaryLevelsAround) {
    StrategyRun run{*BalanceStrategy::named("mixed"), {}, 1.0};
    const int attempts[] = {1, 1, 2, 1, 1, 6, 1, 1, 5, 1, 1, 1};
    for (int level = 1; level <= 12; ++level) {
        LevelRecord r;
        r.level = level;
        r.won = true;
        r.hard = level == 6 || level == 11;
        r.attempts = attempts[level - 1];
        run.levels.push_back(r);
    }
    // Attempts over the mean of up to two levels on each side: 6 / 1 = 6, and for level 11, 1 /
    // ((5 + 1 + 1) / 3) = 3/7, as the run has no level 13.
    EXPECT_DOUBLE_EQ(BalanceReport::spike(run, 6), 6.0);         // over levels 4, 5, 7, 8
    EXPECT_DOUBLE_EQ(BalanceReport::spike(run, 11), 3.0 / 7.0);  // over levels 9, 10, 12: the wall counts
    // Level 6 took six attempts but is marked hard, so it is not listed as a wall.
    EXPECT_EQ(BalanceReport::walls(run), std::vector<int>{9});   // level 3's two attempts are no wall
    EXPECT_EQ(BalanceReport::spikes_in_range(run), 1);

    engine::testing::ScratchFolder scratch;
    BalanceReport::write_markdown({run}, "build/mergefront-balance --seed 7", scratch.path() / "balance.md");
    // The worst ordinary level is 9 with five attempts, hard level 6 being left out; 3/7 is about
    // 0.43 and prints as 0.4.
    EXPECT_NE(read(scratch.path() / "balance.md").find("| mixed | 5 (level 9) | 9 | 1 of 2 | 6.0 | 0.4 |"), std::string::npos);
}

TEST(BalanceTool, WritesTablesAndPlotsAndKeepsTheHandWrittenPage) {
    engine::testing::ScratchFolder scratch;
    StrategyRun run{*BalanceStrategy::named("mixed"), play("mixed", 2), 1.0};
    // The temporary stream closes at the end of this statement, so the whole page is on disk
    // before write_markdown runs.
    std::ofstream(scratch.path() / "balance.md") << "# Balance\n\nOur targets.\n\n## Results of the last run\n\nstale figures\n";

    BalanceReport::write_csv(run, scratch.path() / "balance" / "mixed.csv");
    BalanceReport::write_markdown({run}, "build/mergefront-balance --seed 7", scratch.path() / "balance.md");
    ASSERT_TRUE(BalanceCharts::write_sheet(run, 1e12, scratch.path() / "balance" / "mixed.png"));
    ASSERT_TRUE(BalanceCharts::write_battles({run}, scratch.path() / "balance" / "battles.png"));

    std::istringstream csv(read(scratch.path() / "balance" / "mixed.csv"));
    std::string header, line;
    std::getline(csv, header);
    // Searching with rfind from position 0 can match only at the very start, so this is a
    // starts-with test; the page is checked the same way below.
    EXPECT_EQ(header.rfind("level,hard,won,attempts,battles_total,", 0), 0u);
    int rows = 0;
    while (std::getline(csv, line)) ++rows;
    EXPECT_EQ(rows, 2);

    const std::string page = read(scratch.path() / "balance.md");
    EXPECT_EQ(page.rfind("# Balance\n\nOur targets.\n\n## Results of the last run\n", 0), 0u);
    EXPECT_EQ(page.find("stale figures"), std::string::npos);
    EXPECT_NE(page.find("--seed 7"), std::string::npos);
    // The leading line break ties the match to the start of a row, so a 2 in some other column
    // does not count.
    EXPECT_NE(page.find("\n| 2 | "), std::string::npos);  // level 2 in the attempts table
    EXPECT_NE(page.find("balance/mixed.png"), std::string::npos);
    EXPECT_NE(page.find("### Income by source"), std::string::npos);
    EXPECT_NE(page.find("| strategy | coins earned | hits |"), std::string::npos);

    EXPECT_EQ(png_size(scratch.path() / "balance" / "mixed.png"), glm::ivec2(1600, 1200));
    EXPECT_EQ(png_size(scratch.path() / "balance" / "battles.png"), glm::ivec2(1400, 800));
}
