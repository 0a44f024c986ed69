// mergefront-balance: plays the real game headless with simple player strategies and
// writes what every level took (CSV, markdown, PNG plots), so a designer can see the curve.
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

#include "game/content/GameContent.h"
#include "tools/balance/BalanceCharts.h"
#include "tools/balance/BalancePlayer.h"
#include "tools/balance/BalanceReport.h"

// Returns 2 for an unknown strategy and 1 when an exception ends the work. A plot that can't be
// drawn is only reported, and the run still returns 0.
int main(int argc, char** argv) {
    CLI::App cli{"Plays the real game headless with each player strategy and writes the balance report"};
    std::uint64_t seed = 1;
    BalancePlayer::Limits limits;
    std::vector<std::string> names;
    std::string docs = "docs";
    cli.add_option("--seed", seed, "seed of every random choice, the game's and the players' (a run replays exactly)");
    cli.add_option("--levels", limits.levels, "play up to this level number")->check(CLI::Range(1, 150));
    cli.add_option("--max-battles", limits.max_battles, "stop a strategy after this many battles")->check(CLI::PositiveNumber);
    cli.add_option("--max-attempts", limits.max_attempts_per_level, "stop a strategy on a level not won in this many attempts")
        ->check(CLI::PositiveNumber);
    // The joined names serve both the option's help text and the error for an unknown name.
    std::string all;
    for (const BalanceStrategy& s : BalanceStrategy::all()) all += (all.empty() ? "" : ", ") + s.name;
    cli.add_option("--strategy", names, "strategies to play (default all: " + all + ")")->delimiter(',');
    cli.add_option("--docs", docs, "folder of balance.md; the tables and plots go into its balance/ folder");
    // Returns from main here on --help or a bad option, before anything is played or written.
    CLI11_PARSE(cli, argc, argv);

    std::vector<BalanceStrategy> strategies;
    // With no names given, all strategies are taken and the loop below adds nothing; otherwise the
    // order given is kept.
    if (names.empty()) strategies = BalanceStrategy::all();
    for (const std::string& name : names) {
        const auto s = BalanceStrategy::named(name);
        // Names are checked before the first battle, so a typo is reported at once rather than
        // after a long run.
        if (!s) {
            std::cerr << "mergefront-balance: no strategy \"" << name << "\" (there are: " << all << ")\n";
            return 2;
        }
        strategies.push_back(*s);
    }
    spdlog::set_level(spdlog::level::warn);  // the game's own information lines would drown the tool's

    try {
        const std::filesystem::path folder = std::filesystem::path(docs) / "balance";
        // Creates the docs folder too if it is absent; folders that already exist are no error.
        std::filesystem::create_directories(folder);
        const BalanceStrength strength(GameContent::get());
        std::vector<StrategyRun> runs;
        for (const BalanceStrategy& strategy : strategies) {
            const auto started = std::chrono::steady_clock::now();
            // Every strategy gets a new player with the same seed and limits. The 0 holds the
            // place of the seconds, which are known only once play() has returned.
            StrategyRun run{strategy, BalancePlayer(strategy, seed, limits).play(), 0};
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // battles_total is a running count, so the last record covers the whole run: totals of
            // 3, 5 and 9 mean 9 battles, not 17.
            const int battles = run.levels.empty() ? 0 : run.levels.back().battles_total;
            std::cout << fmt::format("{}: {} levels won, {} battles, {:.0f} s\n", strategy.name,
                                     BalanceReport::levels_won(run), battles, run.seconds)
                      << std::flush;
            // Written as soon as the strategy ends, so its table remains if a later one throws.
            BalanceReport::write_csv(run, folder / (strategy.name + ".csv"));
            // The stronger family's ceiling on 15 cells, the same for every strategy's sheet.
            const double ceiling = std::max(strength.ceiling(CharacterType::Monster, 15),
                                            strength.ceiling(CharacterType::Warrior, 15));
            if (!BalanceCharts::write_sheet(run, ceiling, folder / (strategy.name + ".png")))
                std::cerr << "mergefront-balance: could not draw " << (folder / (strategy.name + ".png")) << "\n";
            // The run is moved away here, so this must stay after the last use of it above.
            runs.push_back(std::move(run));
        }
        // Takes all the runs together, so it waits until the loop is done.
        if (!BalanceCharts::write_battles(runs, folder / "battles.png"))
            std::cerr << "mergefront-balance: could not draw " << (folder / "battles.png") << "\n";
        std::string command = fmt::format("build/mergefront-balance --seed {}", seed);
        // Compared with a default Limits, so the option appears only when changed and follows a
        // new default by itself.
        if (limits.levels != BalancePlayer::Limits{}.levels) command += fmt::format(" --levels {}", limits.levels);
        if (limits.max_attempts_per_level != BalancePlayer::Limits{}.max_attempts_per_level)
            command += fmt::format(" --max-attempts {}", limits.max_attempts_per_level);
        // Joined with the comma that --strategy splits on.
        if (!names.empty()) command += " --strategy " + fmt::format("{}", fmt::join(names, ","));
        BalanceReport::write_markdown(runs, command, std::filesystem::path(docs) / "balance.md");
    } catch (const std::exception& e) {
        std::cerr << "mergefront-balance: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
