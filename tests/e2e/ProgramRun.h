#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Runs the real program with its arguments, a script on standard input and a changed environment, and
// gives back what it printed and how it ended.
struct ProgramRun {
    std::vector<std::string> args;
    std::string input;
    // Variables to set; an empty optional unsets the variable.
    std::map<std::string, std::optional<std::string>> environment;
    // Root may write any file: a permission problem is shown as a user without that power.
    bool as_unprivileged_user = false;

    struct Outcome {
        int exit_code = -1;  // -1 when killed by a signal
        int signal = 0;
        std::string out;
        std::string err;
    };

    Outcome run() const {
        const std::filesystem::path folder = std::filesystem::temp_directory_path();
        const std::string tag = std::to_string(getpid()) + "-" + std::to_string(counter()++);
        const auto in_file = folder / ("mergefront-run-" + tag + ".in");
        const auto out_file = folder / ("mergefront-run-" + tag + ".out");
        const auto err_file = folder / ("mergefront-run-" + tag + ".err");
        std::ofstream(in_file) << input;
        const pid_t child = fork();
        if (child == 0) {
            redirect(in_file, 0, O_RDONLY);
            redirect(out_file, 1, O_WRONLY | O_CREAT | O_TRUNC);
            redirect(err_file, 2, O_WRONLY | O_CREAT | O_TRUNC);
            for (const auto& [name, value] : environment) {
                if (value)
                    setenv(name.c_str(), value->c_str(), 1);
                else
                    unsetenv(name.c_str());
            }
            if (as_unprivileged_user && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
            std::vector<char*> argv{const_cast<char*>(MERGEFRONT_BINARY)};
            for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(MERGEFRONT_BINARY, argv.data());
            _exit(127);
        }
        Outcome outcome;
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
        outcome.out = read(out_file);
        outcome.err = read(err_file);
        for (const auto& file : {in_file, out_file, err_file}) std::filesystem::remove(file);
        return outcome;
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    static void redirect(const std::filesystem::path& file, int fd, int flags) {
        const int opened = open(file.c_str(), flags, 0666);
        if (opened < 0 || dup2(opened, fd) < 0) _exit(125);
        close(opened);
    }
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// How often `needle` occurs in `text`.
inline int occurrences(const std::string& text, const std::string& needle) {
    int count = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++count;
    return count;
}
