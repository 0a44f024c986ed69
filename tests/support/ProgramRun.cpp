/*
 * Starts a program as a child process and collects what it left behind. The input goes to a
 * temporary file, the child gets three such files as its standard streams, and the parent waits
 * for it to end before reading the output back and parsing it line by line. Using files rather
 * than pipes means neither side can block on a full buffer. The mergefront variants only build the
 * argument list and hand over to the general runner.
 */
#include "tests/support/ProgramRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Runs in the child between fork and exec: nothing here may return.
void redirect(const fs::path& file, int fd, int flags) {
    const int opened = open(file.c_str(), flags, 0666);
    // The child has no way to report an error but its exit code, so each setup step that is
    // checked ends with a code of its own.
    if (opened < 0 || dup2(opened, fd) < 0) _exit(125);
    close(opened);
}

std::string read_file(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Counts within this process; joined with the process id it keeps the file names of repeated runs
// and of test programs running side by side apart.
int next_run_number() {
    static int runs = 0;
    return runs++;
}

// Takes both by value, so the caller's options keep their own arguments. First {"--headless"} and
// options {"-x"} give "--headless -x".
ProgramOptions with_arguments_first(std::vector<std::string> first, ProgramOptions options) {
    first.insert(first.end(), options.arguments.begin(), options.arguments.end());
    options.arguments = std::move(first);
    return options;
}

}  // namespace

std::string ProgramRun::dump() const {
    return "exit code " + std::to_string(exit_code) + (signal ? ", signal " + std::to_string(signal) : "") +
           "\nstandard output:\n" + output + "standard error:\n" + log;
}

ProgramRun run_program(const std::string& input, const ProgramOptions& options) {
    const std::string tag = std::to_string(getpid()) + "-" + std::to_string(next_run_number());
    const fs::path folder = fs::temp_directory_path();
    const fs::path in_file = folder / ("mergefront-run-" + tag + ".in");
    const fs::path out_file = folder / ("mergefront-run-" + tag + ".out");
    const fs::path err_file = folder / ("mergefront-run-" + tag + ".err");
    std::ofstream(in_file) << input;

    // These pointers borrow from `options`, which outlives the exec. The list must end with a null
    // pointer.
    std::vector<char*> argv{const_cast<char*>(options.binary.c_str())};
    for (const auto& argument : options.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        // The streams are opened before the change of user and folder, while the child still has
        // the rights of the test.
        redirect(in_file, 0, O_RDONLY);
        redirect(out_file, 1, O_WRONLY | O_CREAT | O_TRUNC);
        redirect(err_file, 2, O_WRONLY | O_CREAT | O_TRUNC);
        for (const auto& [name, value] : options.environment) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        if (options.as_unprivileged_user && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
        if (!options.working_directory.empty() && chdir(options.working_directory.c_str()) != 0) _exit(124);
        // Returns only on failure. A relative path with a slash is resolved from the new working
        // directory, and a bare name through the PATH set above.
        execvp(options.binary.c_str(), argv.data());
        _exit(127);
    }

    ProgramRun run;
    int status = 0;
    // Waiting first means the child has finished writing before its files are read.
    if (child > 0) waitpid(child, &status, 0);
    if (child > 0 && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    if (child > 0 && WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    run.output = read_file(out_file);
    run.log = child > 0 ? read_file(err_file) : "cannot start " + options.binary.string();
    for (const auto& file : {in_file, out_file, err_file}) fs::remove(file);

    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a bad line gives a discarded value, which is replaced by the line's
        // text.
        nlohmann::json reply = nlohmann::json::parse(line, nullptr, false);
        run.replies.push_back(reply.is_discarded() ? nlohmann::json(line) : std::move(reply));
    }
    return run;
}

ProgramRun run_mergefront(const fs::path& profile, const std::string& script, const ProgramOptions& options) {
    return run_program(script, with_arguments_first({"--headless", "--profile", profile.string()}, options));
}

ProgramRun run_mergefront_file(const fs::path& profile, const fs::path& script_file, const ProgramOptions& options) {
    return run_program("", with_arguments_first(
                               {"--headless", "--profile", profile.string(), "--script", script_file.string()}, options));
}

std::vector<nlohmann::json> replies_with(const std::vector<nlohmann::json>& replies, const char* key) {
    std::vector<nlohmann::json> found;
    for (const auto& reply : replies) {
        // `contains` is false for anything but an object, so lines kept as text drop out here.
        if (reply.contains(key)) found.push_back(reply);
    }
    return found;
}
