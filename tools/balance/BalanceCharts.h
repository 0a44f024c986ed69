#pragma once
#include <filesystem>
#include <vector>

#include "tools/balance/BalanceReport.h"

// The PNG plots of a run: one sheet of four charts per strategy, and one chart of level
// against battles with every strategy on it.
class BalanceCharts {
public:
    // False when a file could not be written.
    static bool write_sheet(const StrategyRun& run, double ceiling, const std::filesystem::path& file);
    static bool write_battles(const std::vector<StrategyRun>& runs, const std::filesystem::path& file);
};
