/*
 * Turns the level records of balance runs into plots and paints them off screen to PNG files. Each
 * chart function walks the records once, fills its series and returns a finished plot that no
 * longer needs the run. The sheet puts four such charts of one strategy in a grid; the battles
 * chart draws one line for each strategy on shared axes. Both return what the painting call
 * reports.
 */
#include "tools/balance/BalanceCharts.h"

#include "engine/sdl/SdlOffscreen.h"
#include "tools/balance/BalancePlot.h"

namespace {

const glm::vec4 Paper{1, 1, 1, 1};
const glm::vec4 Ordinary{0.12f, 0.47f, 0.71f, 1};
const glm::vec4 Hard{0.84f, 0.15f, 0.16f, 1};

BalancePlot attempts_chart(const StrategyRun& run) {
    BalancePlot plot("Attempts per level (" + run.strategy.name + ")", "level", "attempts");
    BalancePlot::Series ordinary{"ordinary", {}, Ordinary, BalancePlot::Style::Bars};
    BalancePlot::Series hard{"hard", {}, Hard, BalancePlot::Style::Bars};
    // Each level goes to just one of the two series, so a level has a single bar, coloured by its
    // kind.
    for (const LevelRecord& r : run.levels) (r.hard ? hard : ordinary).points.push_back({r.level, r.attempts});
    plot.add(ordinary);
    plot.add(hard);
    return plot;
}

BalancePlot progress_chart(const StrategyRun& run) {
    BalancePlot plot("Level against battles", "battles fought", "level reached");
    // The line starts at level 1 with no battles fought. A won level adds the level it opens:
    // level 3 won at battle 5 gives the point (5, 4). A level never won adds nothing.
    BalancePlot::Series s{"", {{0, 1}}, Ordinary, BalancePlot::Style::Line};
    for (const LevelRecord& r : run.levels)
        if (r.won) s.points.push_back({r.battles_total, r.level + 1});
    plot.add(s);
    return plot;
}

BalancePlot money_chart(const StrategyRun& run) {
    BalancePlot plot("Coins and prices over battles", "battles fought", "coins", true);
    BalancePlot::Series coins{"balance", {}, BalancePlot::palette(2), BalancePlot::Style::Line};
    BalancePlot::Series monster{"monster price", {}, BalancePlot::palette(3), BalancePlot::Style::Line};
    BalancePlot::Series warrior{"warrior price", {}, BalancePlot::palette(0), BalancePlot::Style::Line};
    BalancePlot::Series income{"coins earned per battle", {}, BalancePlot::palette(1), BalancePlot::Style::Dots};
    for (const LevelRecord& r : run.levels) {
        // The x value is the battle total at the end of the level, so a level that took many
        // attempts leaves a wide gap before its point.
        coins.points.push_back({r.battles_total, r.coins_after});
        monster.points.push_back({r.battles_total, r.price_monster});
        warrior.points.push_back({r.battles_total, r.price_warrior});
        // The record sums the coins of all attempts at the level, so they are divided to give an
        // average: 120 hit coins and 30 reward coins over 3 attempts plot as 50. A level without
        // an attempt has no average and is left out.
        if (r.attempts > 0)
            income.points.push_back(
                {r.battles_total, static_cast<double>(r.hit_coins + r.reward_coins) / r.attempts});
    }
    for (auto* s : {&coins, &monster, &warrior, &income}) plot.add(*s);
    return plot;
}

BalancePlot strength_chart(const StrategyRun& run, double ceiling) {
    BalancePlot plot("Strength needed and reached", "level", "dps x health", true);
    BalancePlot::Series need{"level's line-up", {}, Hard, BalancePlot::Style::Line};
    BalancePlot::Series board{"board that fought last", {}, Ordinary, BalancePlot::Style::Dots};
    BalancePlot::Series top{"15-cell ceiling", {}, BalancePlot::palette(7), BalancePlot::Style::Line};
    for (const LevelRecord& r : run.levels) {
        need.points.push_back({r.level, r.enemy_strength});
        board.points.push_back({r.level, r.board_strength});
        // The ceiling is the same at each level, which draws a flat line to compare the others
        // with.
        top.points.push_back({r.level, ceiling});
    }
    for (auto* s : {&need, &board, &top}) plot.add(*s);
    return plot;
}

}  // namespace

bool BalanceCharts::write_sheet(const StrategyRun& run, double ceiling, const std::filesystem::path& file) {
    const glm::ivec2 size{1600, 1200};
    const BalancePlot charts[] = {attempts_chart(run), progress_chart(run), money_chart(run), strength_chart(run, ceiling)};
    return engine::sdl::SdlOffscreen::paint_to_png(
        size, Paper,
        [&](engine::Painter& painter) {
            for (int i = 0; i < 4; ++i) {
                // Column is i % 2 and row is i / 2, both in whole numbers. On the 1600 by 1200
                // sheet chart 3 starts at (800, 600), and each chart is 800 by 600.
                const glm::vec2 min{(i % 2) * size.x / 2.0f, (i / 2) * size.y / 2.0f};
                charts[i].draw(painter, {min, min + glm::vec2(size) / 2.0f});
            }
        },
        file.string());
}

bool BalanceCharts::write_battles(const std::vector<StrategyRun>& runs, const std::filesystem::path& file) {
    BalancePlot plot("Level against battles fought, every strategy", "battles fought", "level reached");
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Colours follow the position in `runs`, so a change of order changes the colour of a
        // strategy. Each line starts at level 1 like the one on the sheet.
        BalancePlot::Series s{runs[i].strategy.name, {{0, 1}}, BalancePlot::palette(i), BalancePlot::Style::Line};
        for (const LevelRecord& r : runs[i].levels)
            if (r.won) s.points.push_back({r.battles_total, r.level + 1});
        plot.add(s);
    }
    const glm::ivec2 size{1400, 800};
    return engine::sdl::SdlOffscreen::paint_to_png(
        size, Paper, [&](engine::Painter& painter) { plot.draw(painter, {{0, 0}, glm::vec2(size)}); }, file.string());
}
