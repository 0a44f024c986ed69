#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/balance/BalanceStrategy.h"
#include "tools/balance/LevelRecord.h"

// One strategy's run, level by level.
struct StrategyRun {
    BalanceStrategy strategy;
    std::vector<LevelRecord> levels;
    double seconds = 0;  // how long the machine took
};

// The tool's written output: a CSV table per strategy, and one markdown page with
// every strategy's summary, table and plots.
class BalanceReport {
public:
    static void write_csv(const StrategyRun& run, const std::filesystem::path& file);
    // The page's results, from its "Results of the last run" heading on (the text above it is
    // kept); `command` is the tool's command line that made them.
    static void write_markdown(const std::vector<StrategyRun>& runs, const std::string& command,
                               const std::filesystem::path& file);
    // Figures the page quotes, also used by the targets check.
    static double median_attempts(const StrategyRun& run, bool hard);
    static int levels_won(const StrategyRun& run);
    static double hit_share(const StrategyRun& run);
    // A hard level's attempts over the mean attempts of the ordinary levels up to two on either side.
    static double spike(const StrategyRun& run, int level);
    // Ordinary levels that took at least 4 attempts and at least three times the median of the ten
    // ordinary levels around them: walls the player was not warned of.
    static std::vector<int> walls(const StrategyRun& run);
    // Hard levels whose spike is 3 to 10: felt, and still no wall.
    static int spikes_in_range(const StrategyRun& run);
};
