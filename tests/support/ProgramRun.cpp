#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// One word for /bin/sh, whatever it holds.
std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string read_all(FILE* pipe) {
    std::string out;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    return out;
}

}  // namespace

std::string ProgramRun::dump() const {
    std::string out = "exit code " + std::to_string(exit_code) + "\n";
    for (const auto& reply : replies) out += reply.dump() + "\n";
    return out + "standard error:\n" + log;
}

ProgramRun run_mergefront_file(const fs::path& profile, const fs::path& script_file, const ProgramOptions& options) {
    const fs::path log_file = profile.string() + ".stderr";
    std::string command = "env";
    for (const auto& variable : options.environment) command += " " + quoted(variable);
    command += " " + quoted(options.binary.string()) + " --headless --profile " + quoted(profile.string()) +
               " --script " + quoted(script_file.string());
    for (const auto& argument : options.arguments) command += " " + quoted(argument);
    command += " 2>" + quoted(log_file.string());

    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start " + command);
    const std::string output = read_all(pipe);
    const int status = pclose(pipe);

    ProgramRun run;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ostringstream log;
    log << std::ifstream(log_file).rdbuf();
    run.log = log.str();
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json reply = nlohmann::json::parse(line, nullptr, false);
        run.replies.push_back(reply.is_discarded() ? nlohmann::json(line) : std::move(reply));
    }
    return run;
}

ProgramRun run_mergefront(const fs::path& profile, const std::string& script, const ProgramOptions& options) {
    fs::create_directories(profile.parent_path());
    const fs::path script_file = profile.string() + ".script";
    std::ofstream(script_file) << script;
    return run_mergefront_file(profile, script_file, options);
}
