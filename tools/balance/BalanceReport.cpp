/*
 * Turns the per-level records of simulated runs into a CSV table for one run and a markdown page
 * that compares several. The public figures (median attempts, levels won, hit share, spikes,
 * walls) are computed afresh from a run's records at each call, and write_markdown puts them into
 * its tables. The page is built in memory after the hand-written top of the old file has been
 * read, and the file is opened for writing last. Records are expected in level order from level 1
 * without gaps, because several places use a record's index plus one as its level number.
 */
#include "tools/balance/BalanceReport.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// The hand-written part of the page ends at this heading; the tool writes everything from it on.
const std::string ResultsHeading = "## Results of the last run";
// A hard level's spike that is felt and still no wall (the targets in docs/balance.md).
constexpr double SpikeLeast = 3;
// Both ends count as in range. The page's "spikes of 3 to 10" heading is plain text, so it has to
// change together with these two constants.
constexpr double SpikeMost = 10;

// Opening truncates an existing file, so anything to be kept from it must be read beforehand. A
// bare file name has an empty parent path, for which there is no directory to create. Failure to
// open throws, so callers get a usable stream or an exception.
std::ofstream open_for_writing(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return out;
}

// A file that does not exist yet reads as no lines and gives an empty string, so a first run
// starts the page at the heading. The heading must match the whole line exactly: with a trailing
// space it would be taken for hand-written text, and the old results would stay above the new
// ones.
std::string kept_text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string kept, line;
    while (std::getline(in, line)) {
        if (line == ResultsHeading) break;
        kept += line + "\n";
    }
    return kept;
}

// Takes its own copy because it sorts. An even count averages the middle pair: 9, 1, 4, 2 sorts to
// 1, 2, 4, 9 and gives 3. An empty list gives 0.
double median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Thousands are shortened from 10,000 on, so 9,999 stays in full and 12,345 becomes 12K. The unit
// is chosen before rounding, which is why 999,999 prints as 1000K and 1,000,000 as 1.0M.
std::string short_number(double v) {
    if (v >= 1e12) return fmt::format("{:.1f}T", v / 1e12);
    if (v >= 1e9) return fmt::format("{:.1f}G", v / 1e9);
    if (v >= 1e6) return fmt::format("{:.1f}M", v / 1e6);
    if (v >= 1e4) return fmt::format("{:.0f}K", v / 1e3);
    return fmt::format("{:.0f}", v);
}

// Where each strategy's coins came from, and what the bin paid back against what creatures cost.
void write_income(const std::vector<StrategyRun>& runs, std::ostringstream& page) {
    page << "\n### Income by source\n\nShares of the coins a strategy earned (the bin's refunds are not income: "
            "they are set against the coins paid for creatures).\n\n| strategy | coins earned | hits | result "
            "screens | treasure | daily tasks | bin refunds / coins paid | creatures binned | offers bought | "
            "summon cards bought | gems left |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const StrategyRun& run : runs) {
        double hits = 0, rewards = 0, treasure = 0, tasks = 0, refunds = 0, spent = 0;
        int binned = 0, offers = 0, summons = 0;
        for (const LevelRecord& r : run.levels) {
            hits += static_cast<double>(r.hit_coins);
            rewards += static_cast<double>(r.reward_coins);
            treasure += static_cast<double>(r.treasure_coins);
            tasks += static_cast<double>(r.task_coins);
            refunds += static_cast<double>(r.refund_coins);
            spent += static_cast<double>(r.spent_coins);
            binned += r.binned;
            offers += r.offers_bought;
            summons += r.summons_bought;
        }
        // The reward coins already include treasure and daily tasks, so adding those here would
        // count them twice; the result-screen share is what remains after subtracting them. With
        // 600 from hits and 400 from rewards, of which 100 treasure and 50 tasks, the row reads
        // 60.0, 25.0, 10.0 and 5.0 %.
        const double earned = hits + rewards;
        // A zero whole gives a dash instead of a division by zero, as when a run earned or spent
        // nothing.
        auto share = [](double part, double whole) {
            return whole > 0 ? fmt::format("{:.1f} %", 100 * part / whole) : std::string("-");
        };
        page << fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} |\n", run.strategy.name,
                            short_number(earned), share(hits, earned), share(rewards - treasure - tasks, earned),
                            share(treasure, earned), share(tasks, earned), share(refunds, spent), binned, offers, summons,
                            run.levels.empty() ? 0 : run.levels.back().gems_after);
    }
}

}  // namespace

// The header and the format string list the same 26 columns in the same order, so a new field has
// to go into both at the same place. The flags are converted to int to print as 1 and 0 rather
// than true and false, and the strengths keep six significant digits.
void BalanceReport::write_csv(const StrategyRun& run, const std::filesystem::path& file) {
    std::ofstream out = open_for_writing(file);
    out << "level,hard,won,attempts,battles_total,hit_coins,reward_coins,treasure_coins,task_coins,refund_coins,"
           "spent_coins,coins_after,price_monster,price_warrior,gems_after,bought,ad_creatures,ads_watched,binned,"
           "offers_bought,summons_bought,board_strength,enemy_strength,top_monster,top_warrior,board_creatures\n";
    for (const LevelRecord& r : run.levels)
        out << fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{:.6g},{:.6g},{},{},{}\n",
                           r.level, int{r.hard}, int{r.won}, r.attempts, r.battles_total, r.hit_coins, r.reward_coins,
                           r.treasure_coins, r.task_coins, r.refund_coins, r.spent_coins, r.coins_after, r.price_monster,
                           r.price_warrior, r.gems_after, r.bought, r.ad_creatures, r.ads_watched, r.binned,
                           r.offers_bought, r.summons_bought, r.board_strength, r.enemy_strength, r.top_monster, r.top_warrior,
                           r.board_creatures);
}

// Levels that were not won are left out, since their attempts count battles up to the stop, not up
// to a win. Without a matching level the result is 0.
double BalanceReport::median_attempts(const StrategyRun& run, bool hard) {
    std::vector<int> attempts;
    for (const LevelRecord& r : run.levels)
        if (r.won && r.hard == hard) attempts.push_back(r.attempts);
    return median(attempts);
}

int BalanceReport::levels_won(const StrategyRun& run) {
    return static_cast<int>(std::count_if(run.levels.begin(), run.levels.end(), [](const LevelRecord& r) { return r.won; }));
}

// A fraction from 0 to 1, which the page multiplies by 100; a run without income gives 0.
double BalanceReport::hit_share(const StrategyRun& run) {
    double hits = 0, rewards = 0;
    for (const LevelRecord& r : run.levels) {
        hits += static_cast<double>(r.hit_coins);
        rewards += static_cast<double>(r.reward_coins);
    }
    return hits + rewards > 0 ? hits / (hits + rewards) : 0;
}

// Returns 0 when there is no figure: the level is outside the run, was not won, or has no usable
// neighbour. Won levels have at least one battle behind them, so the page can print 0 as a dash.
// For 12 attempts on level 10 and 2, 1, 3 and 2 on levels 8, 9, 11 and 12, the mean is 2 and the
// spike 6. Whether the level itself is hard is left to the caller.
double BalanceReport::spike(const StrategyRun& run, int level) {
    const auto& levels = run.levels;
    if (level < 1 || level > static_cast<int>(levels.size()) || !levels[level - 1].won) return 0;
    double sum = 0;
    int count = 0;
    for (int other = level - 2; other <= level + 2; ++other) {
        // The window shrinks at either end of the run and is not widened to replace skipped
        // levels, so the mean may rest on a single neighbour.
        if (other == level || other < 1 || other > static_cast<int>(levels.size())) continue;
        const LevelRecord& r = levels[other - 1];
        if (r.hard || !r.won) continue;
        sum += r.attempts;
        ++count;
    }
    return count ? levels[level - 1].attempts / (sum / count) : 0;
}

std::vector<int> BalanceReport::walls(const StrategyRun& run) {
    std::vector<int> found;
    const auto& levels = run.levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelRecord& r = levels[i];
        // The floor of 4 keeps small numbers out: where the median around is 1, a level with 3
        // attempts would already meet the threefold test.
        if (r.hard || !r.won || r.attempts < 4) continue;
        std::vector<int> around;
        // Five records on either side, cut off at the ends of the run. The index is unsigned, so i
        // - 5 is taken only from 5 on; below that it would wrap to a huge value and the loop would
        // find nothing. Hard and unwon levels drop out, leaving at most ten. With a median of 2
        // around it, 6 attempts make a wall and 5 do not.
        for (std::size_t j = i >= 5 ? i - 5 : 0; j < std::min(levels.size(), i + 6); ++j)
            if (j != i && !levels[j].hard && levels[j].won) around.push_back(levels[j].attempts);
        if (!around.empty() && r.attempts >= 3 * median(around)) found.push_back(r.level);
    }
    return found;
}

int BalanceReport::spikes_in_range(const StrategyRun& run) {
    return static_cast<int>(std::count_if(run.levels.begin(), run.levels.end(), [&](const LevelRecord& r) {
        if (!r.hard) return false;
        const double x = spike(run, r.level);
        return x >= SpikeLeast && x <= SpikeMost;
    }));
}

void BalanceReport::write_markdown(const std::vector<StrategyRun>& runs, const std::string& command,
                                   const std::filesystem::path& file) {
    // Has to come before the file is opened for writing below, which empties it.
    const std::string kept = kept_text(file);
    std::ostringstream page;
    page << kept << ResultsHeading << "\n\n";
    page << "Written by `" << command << "`: every figure below comes from that one run.\n\n";

    page << "| strategy | what the player does | levels won | battles | median attempts, ordinary levels | median "
            "attempts, hard levels | hit coins' share of income | machine time |\n|---|---|---|---|---|---|---|---|\n";
    for (const StrategyRun& run : runs) {
        // The battle count is cumulative, so the last record holds the run's total.
        const int battles = run.levels.empty() ? 0 : run.levels.back().battles_total;
        page << fmt::format("| {} | {} | {} of {} | {} | {} | {} | {:.0f} % | {:.0f} s |\n", run.strategy.name,
                            run.strategy.summary(), levels_won(run), run.levels.size(), battles,
                            median_attempts(run, false), median_attempts(run, true), 100 * hit_share(run), run.seconds);
    }

    page << "\n### Against the targets\n\nEach hard level's spike is its attempts over the mean of the ordinary levels "
            "up to two on either side. A wall is an ordinary level that took at least 4 attempts and three times "
            "the median of the ten ordinary levels around it.\n\n| strategy | longest ordinary run (attempts) | walls | "
            "spikes of 3 to 10 |";
    // The spike columns follow the first run's hard levels, and every row fills the same columns;
    // a run that did not win such a level gets a dash there.
    std::vector<int> hard;
    if (!runs.empty())
        for (const LevelRecord& r : runs.front().levels)
            if (r.hard) hard.push_back(r.level);
    for (int level : hard) page << " spike " << level << " |";
    page << "\n|---|---|---|---|";
    for (std::size_t i = 0; i < hard.size(); ++i) page << "---|";
    page << "\n";
    for (const StrategyRun& run : runs) {
        // The strict comparison keeps the earliest level on a tie. A run that won no ordinary
        // level shows 0 (level 0).
        int worst = 0, worst_level = 0;
        for (const LevelRecord& r : run.levels)
            if (!r.hard && r.won && r.attempts > worst) {
                worst = r.attempts;
                worst_level = r.level;
            }
        std::string wall_list;
        for (int level : walls(run)) wall_list += (wall_list.empty() ? "" : ", ") + std::to_string(level);
        const auto hard_played =
            std::count_if(run.levels.begin(), run.levels.end(), [](const LevelRecord& r) { return r.hard; });
        page << fmt::format("| {} | {} (level {}) | {} | {} of {} |", run.strategy.name, worst, worst_level,
                            wall_list.empty() ? "none" : wall_list, spikes_in_range(run), hard_played);
        for (int level : hard) {
            const double x = spike(run, level);
            page << (x > 0 ? fmt::format(" {:.1f} |", x) : std::string(" - |"));
        }
        page << "\n";
    }

    write_income(runs, page);

    page << "\n### Plots\n\nEach sheet: attempts per level (hard levels in red), level against battles fought, the "
            "coin balance and the two prices over the battles, and the board's strength against what the level "
            "needs (total damage per second x total health, log scale).\n\n";
    // The links are relative to the page: pictures and CSV files are looked up in a balance
    // directory beside it, under the strategy's name.
    page << "![Level against battles, every strategy](balance/battles.png)\n\n";
    for (const StrategyRun& run : runs)
        page << "![" << run.strategy.name << "](balance/" << run.strategy.name << ".png)\n\n";

    page << "### Attempts per level\n\nEach cell: attempts on the level (battles fought since the start). A "
            "dash: the run did not get there; `x`: the run stopped on it. Hard levels are in bold. The CSV "
            "files beside the plots have every column (coins, prices, creatures bought, ads, bin, strength).\n\n| level |";
    for (const StrategyRun& run : runs) page << " [" << run.strategy.name << "](balance/" << run.strategy.name << ".csv) |";
    page << "\n|---|";
    for (std::size_t i = 0; i < runs.size(); ++i) page << "---|";
    page << "\n";
    // Runs may stop at different levels, so the table is as long as the longest one and shorter
    // runs are padded with dashes.
    std::size_t rows = 0;
    for (const StrategyRun& run : runs) rows = std::max(rows, run.levels.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const bool hard = std::any_of(runs.begin(), runs.end(),
                                      [&](const StrategyRun& r) { return i < r.levels.size() && r.levels[i].hard; });
        page << (hard ? fmt::format("| **{}** |", i + 1) : fmt::format("| {} |", i + 1));
        for (const StrategyRun& run : runs) {
            if (i >= run.levels.size()) {
                page << " - |";
                continue;
            }
            const LevelRecord& r = run.levels[i];
            // A level won at the third attempt, 57 battles into the run, reads 3 (57); a run that
            // stopped after 40 more on the next reads x 40 (97).
            page << fmt::format(" {}{} ({}) |", r.won ? "" : "x ", r.attempts, r.battles_total);
        }
        page << "\n";
    }
    page << "\n### Strength needed and reached\n\nThe level's line-up against the board that won it, in the same "
            "figure (first strategy of the table; the others are in their CSV files).\n\n";
    if (!runs.empty()) {
        page << "| level | line-up | winning board | top monster | top warrior | creatures |\n|---|---|---|---|---|---|\n";
        for (const LevelRecord& r : runs.front().levels)
            page << fmt::format("| {} | {} | {} | {} | {} | {} |\n", r.level, short_number(r.enemy_strength),
                                short_number(r.board_strength), r.top_monster, r.top_warrior, r.board_creatures);
    }
    // Opened only once the page is complete, so an exception while building it leaves the old file
    // as it was.
    std::ofstream out = open_for_writing(file);
    out << page.str();
}
