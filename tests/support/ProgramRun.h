#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What one run of the real `mergefront` program left behind.
struct ProgramRun {
    std::vector<nlohmann::json> replies;  // one per console line answered; a line that is not JSON is kept as text
    std::string log;                      // standard error
    int exit_code = 0;

    std::string dump() const;  // the replies and the log, for failure messages
};

struct ProgramOptions {
    std::vector<std::string> environment;  // "NAME=value", for this run only
    std::vector<std::string> arguments;    // after --headless, --profile and --script
    std::filesystem::path binary = MERGEFRONT_BINARY;
};

// Runs the program headless over the profile folder PROFILE on a console script, as
// automation does; the script text and the log are kept beside the profile folder.
ProgramRun run_mergefront(const std::filesystem::path& profile, const std::string& script,
                          const ProgramOptions& options = {});
// The same, on a script file of its own (the scripts shipped in tests/e2e/).
ProgramRun run_mergefront_file(const std::filesystem::path& profile, const std::filesystem::path& script_file,
                               const ProgramOptions& options = {});
