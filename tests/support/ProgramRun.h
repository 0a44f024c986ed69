#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// How to start the real `mergefront` program.
struct ProgramOptions {
    std::vector<std::string> arguments;  // after the ones run_mergefront gives
    // Variables to set for this run; an empty optional unsets the variable.
    std::map<std::string, std::optional<std::string>> environment;
    // Root may write any file: a permission problem is shown as a user without that power.
    bool as_unprivileged_user = false;
    std::filesystem::path binary = MERGEFRONT_BINARY;  // a bare name is looked up in PATH
    std::filesystem::path working_directory;           // empty: the test's own
};

// What one run of the program left behind.
struct ProgramRun {
    std::vector<nlohmann::json> replies;  // one per console line answered; a line that is not JSON is kept as text
    std::string output;                   // standard output as written
    std::string log;                      // standard error
    int exit_code = -1;                   // -1 when a signal ended it
    int signal = 0;

    std::string dump() const;  // the output and the log, for failure messages
};

// The program with exactly `options.arguments`, `input` on its standard input.
ProgramRun run_program(const std::string& input, const ProgramOptions& options);
// Headless over the profile folder PROFILE, the console script on standard input.
ProgramRun run_mergefront(const std::filesystem::path& profile, const std::string& script,
                          const ProgramOptions& options = {});
// Headless over PROFILE on a script file (`--script`), such as those in tests/e2e/.
ProgramRun run_mergefront_file(const std::filesystem::path& profile, const std::filesystem::path& script_file,
                               const ProgramOptions& options = {});

// The replies that carry `key`, in order (the `hud` replies carry "ledger", for one).
std::vector<nlohmann::json> replies_with(const std::vector<nlohmann::json>& replies, const char* key);
