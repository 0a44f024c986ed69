#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

// Runs one frame of the game as the program plays it (headless step, or a window frame).
using FrameAdvance = std::function<void()>;

// The automation console: a text command in, one JSON line out. Commands drive the
// real game through the same input path a player uses.
class Console {
public:
    using Args = std::vector<std::string>;
    // A handler answers with a JSON object; throwing ConsoleError answers {"error": ...}.
    using Handler = std::function<nlohmann::json(const Args& args)>;

    Console(engine::Engine& engine, FrameAdvance advance);

    void add(std::string name, std::string usage, Handler handler);
    // Executes one line; returns the reply (an empty line or a comment gives no reply).
    std::optional<std::string> execute(std::string_view line);
    bool quit_requested() const { return quit_; }

    engine::Engine& engine() { return engine_; }
    void advance_frames(long count);

private:
    void add_builtin_commands();

    struct Command {
        std::string usage;
        Handler handler;
    };
    engine::Engine& engine_;
    FrameAdvance advance_;
    std::map<std::string, Command> commands_;
    bool quit_ = false;
};

struct ConsoleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits a command line at blanks; double quotes keep blanks inside one argument.
std::vector<std::string> split_command_line(std::string_view line);
// Whole-number argument, or ConsoleError naming it.
long parse_long_arg(const std::string& text, const char* what);
double parse_double_arg(const std::string& text, const char* what);

// The longest a single command may run the game: an hour of game time. A larger wait would leave the console
// without an answer for hours, so it is refused instead.
constexpr double kMaxRunSeconds = 3600.0;
constexpr long kMaxRunFrames = 216000;  // an hour at 60 frames a second
// A number of seconds from 0 to kMaxRunSeconds, or ConsoleError naming it.
double parse_seconds_arg(const std::string& text, const char* what);
