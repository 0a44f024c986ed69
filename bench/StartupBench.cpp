#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game beside this benchmark program in the build folder.
fs::path game_program() { return fs::read_symlink("/proc/self/exe").parent_path() / "mergefront"; }

// Runs the game in a window (SDL's dummy video driver, the software renderer) for one frame and waits for it
// to end; returns the moment its first frame was shown, as the game wrote it.
std::chrono::steady_clock::time_point run_one_frame(const fs::path& profile, const fs::path& report) {
    const std::string program = game_program().string();
    std::vector<std::string> args{program,    "--renderer",    "software", "--profile", profile.string(),
                                  "--frames", "1",            "--frame-times", report.string()};
    std::vector<std::string> env{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) throw std::runtime_error("cannot start " + program);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(program + " did not end well");

    std::ifstream in(report);
    const nlohmann::json times = nlohmann::json::parse(in);
    const std::chrono::duration<double> shown(times.at("first_frame_shown_s").get<double>());
    return std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(shown));
}

}  // namespace

// Process start to the first frame shown in a window, on a player's existing profile: the program loads,
// reads its content, checks and opens the save, opens the window and draws the splash. The game writes
// the moment its first frame was shown on the machine's monotonic clock, which this program shares.
static void BM_StartToFirstFrame(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("mergefront-startup-bench-" + std::to_string(getpid()));
    const fs::path report = folder / "frame-times.json";
    fs::create_directories(folder);
    run_one_frame(folder / "profile", report);  // the first start makes the profile
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const auto shown = run_one_frame(folder / "profile", report);
        state.SetIterationTime(std::chrono::duration<double>(shown - started).count());
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
