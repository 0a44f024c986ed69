/*
 * Turns a line of text into a line of JSON. execute splits the line, looks up the first word in
 * the command map and hands the remaining words to that handler; exceptions come back as an error
 * object, so a bad command does not end the session. Commands that let time pass go through
 * advance_frames, which calls the callback given to the constructor and knows nothing of windows
 * or headless steps. The built-in handlers capture this, so the console must stay where it was
 * constructed.
 */
#include "app/Console.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/settings/SettingsStore.h"

// Quotes toggle a mode and do not delimit a word, so a"b c"d becomes the single word ab cd. There
// is no escape for a quote character itself. A carriage return counts as a blank, which lets
// scripts with Windows line ends work.
std::vector<std::string> split_command_line(std::string_view line) {
    std::vector<std::string> out;
    std::string current;
    bool in_quotes = false, has_token = false;
    for (char c : line) {
        if (c == '"') {
            in_quotes = !in_quotes;
            // Marks a word even if nothing stands between the quotes, so set KEY "" passes an
            // empty value and not one argument too few.
            has_token = true;
        } else if (!in_quotes && (c == ' ' || c == '\t' || c == '\r')) {
            if (has_token) out.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is emptied explicitly before the
            // next word is collected.
            current.clear();
            has_token = false;
        } else {
            current += c;
            has_token = true;
        }
    }
    if (in_quotes) throw ConsoleError("unterminated quote");
    if (has_token) out.push_back(std::move(current));
    return out;
}

// The whole text must be consumed: 12x stops at the x and is refused, as are an empty text, a
// leading blank or plus sign, and a number too large for long.
long parse_long_arg(const std::string& text, const char* what) {
    long value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        throw ConsoleError(std::string(what) + " must be a whole number, got '" + text + "'");
    return value;
}

double parse_double_arg(const std::string& text, const char* what) {
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts spellings of infinity and not-a-number. They are refused here,
    // because a not-a-number would slip through range checks written as comparisons.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value))
        throw ConsoleError(std::string(what) + " must be a number, got '" + text + "'");
    return value;
}

double parse_seconds_arg(const std::string& text, const char* what) {
    const double value = parse_double_arg(text, what);
    // Both ends are allowed: 3600 passes and 3600.5 does not.
    if (value < 0 || value > kMaxRunSeconds)
        throw ConsoleError(fmt::format("{} must be 0 to {}, got {}", what, kMaxRunSeconds, text));
    return value;
}

namespace {
nlohmann::json setting_json(const engine::SettingValue& value) {
    // The JSON type follows the alternative the setting holds, so a whole number and a text of
    // digits stay distinguishable in the reply.
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

void expect_args(const Console::Args& args, std::size_t count, const std::string& usage) {
    if (args.size() != count) throw ConsoleError("usage: " + usage);
}
}  // namespace

Console::Console(engine::Engine& engine, FrameAdvance advance) : engine_(engine), advance_(std::move(advance)) {
    // The built-ins go in first, so a command added later under the same name takes their place.
    add_builtin_commands();
}

void Console::add(std::string name, std::string usage, Handler handler) {
    // Assigns through the map, so adding an existing name replaces both its usage and its handler.
    commands_[std::move(name)] = Command{std::move(usage), std::move(handler)};
}

void Console::advance_frames(long count) {
    // The quit flag is checked before each frame, so fewer frames than asked for may run. Callers
    // that report progress read the engine's frame count for that reason. Zero or a negative count
    // runs nothing.
    for (long i = 0; i < count && !engine_.quit_requested(); ++i) advance_();
}

std::optional<std::string> Console::execute(std::string_view line) {
    nlohmann::json reply;
    try {
        const Args words = split_command_line(line);
        // A # starts a comment only at the first word; further along the line it is an ordinary
        // argument.
        if (words.empty() || words[0].starts_with('#')) return std::nullopt;
        auto it = commands_.find(words[0]);
        if (it == commands_.end()) throw ConsoleError("unknown command '" + words[0] + "'");
        reply = it->second.handler(Args(words.begin() + 1, words.end()));
    } catch (const ConsoleError& e) {
        reply = {{"error", e.what()}};
    } catch (const std::exception& e) {
        reply = {{"error", std::string("command failed: ") + e.what()}};
    }
    // No indentation keeps the reply on one line. Bytes that are not valid UTF-8, as a command may
    // echo them from its input, are replaced; the strict mode would throw here, outside the try
    // block.
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Console::add_builtin_commands() {
    add("help", "help", [this](const Args&) {
        nlohmann::json list = nlohmann::json::object();
        // The map is read when help is asked for, so commands added after construction are listed
        // too.
        for (auto& [name, command] : commands_) list[name] = command.usage;
        return nlohmann::json{{"commands", list}};
    });
    add("frames", "frames N", [this](const Args& args) {
        expect_args(args, 1, "frames N");
        const long n = parse_long_arg(args[0], "N");
        if (n < 0 || n > kMaxRunFrames) throw ConsoleError(fmt::format("N must be 0 to {}, got {}", kMaxRunFrames, n));
        advance_frames(n);
        return nlohmann::json{{"frame", engine_.time().frame_count()}};
    });
    add("wait", "wait SECONDS", [this](const Args& args) {
        expect_args(args, 1, "wait SECONDS");
        const double seconds = parse_seconds_arg(args[0], "SECONDS");
        // Rounds up, so at least the requested time passes: at a target of 60 frames a second,
        // 0.02 seconds is 1.2 frames and runs 2. The small subtraction absorbs floating-point
        // error, so a product of 6.0000000001 gives 6 frames and not 7.
        advance_frames(std::lround(std::ceil(seconds * engine_.time().target_frame_rate - 1e-9)));
        return nlohmann::json{{"frame", engine_.time().frame_count()}, {"time", engine_.time().time()}};
    });
    add("prefs", "prefs", [this](const Args& args) {
        expect_args(args, 0, "prefs");
        nlohmann::json prefs = nlohmann::json::object();
        for (auto& entry : engine_.settings().all()) prefs[entry.key] = setting_json(entry.value);
        return nlohmann::json{{"prefs", prefs}};
    });
    add("get", "get KEY", [this](const Args& args) {
        expect_args(args, 1, "get KEY");
        auto& s = engine_.settings();
        // Stays null when none of the three typed getters has a value, so an unknown key is an
        // answer and not an error.
        nlohmann::json value = nullptr;
        if (auto i = s.get_int(args[0]))
            value = *i;
        else if (auto f = s.get_float(args[0]))
            value = *f;
        else if (auto t = s.get_text(args[0]))
            value = *t;
        return nlohmann::json{{"key", args[0]}, {"value", value}};
    });
    add("set", "set KEY VALUE (whole number: int; with a point or exponent: float; else text)", [this](const Args& args) {
        // A text value containing blanks must be quoted, or it counts as several arguments. The
        // spelling decides the type: 5 is stored as an int, 5.0 as a float and 5x as text.
        expect_args(args, 2, "set KEY VALUE");
        auto& s = engine_.settings();
        const std::string& text = args[1];
        // Outside a frame the write is committed at once; a refused commit is no success.
        const auto saved = [&s, &args](nlohmann::json reply) {
            if (s.commit_failing()) {
                throw ConsoleError("cannot save '" + args[0] +
                                   "': the save file refuses writes (is the disk full?); the value is kept and saved "
                                   "once it takes them");
            }
            return reply;
        };
        long whole = 0;
        double real = 0;
        const char* end = text.data() + text.size();
        // A whole number outside 32 bits is not cut down but falls through to the next test:
        // 3000000000 is stored as a float.
        if (auto r = std::from_chars(text.data(), end, whole); r.ec == std::errc() && r.ptr == end &&
                                                                whole >= INT32_MIN && whole <= INT32_MAX) {
            s.set_int(args[0], static_cast<int>(whole));
            return saved({{"key", args[0]}, {"value", whole}, {"type", "int"}});
        }
        if (auto r = std::from_chars(text.data(), end, real); r.ec == std::errc() && r.ptr == end) {
            s.set_float(args[0], real);
            return saved({{"key", args[0]}, {"value", real}, {"type", "float"}});
        }
        s.set_text(args[0], text);
        return saved({{"key", args[0]}, {"value", text}, {"type", "text"}});
    });
    add("clock", "clock YYYY-MM-DDTHH:MM:SS", [this](const Args& args) {
        expect_args(args, 1, "clock YYYY-MM-DDTHH:MM:SS");
        if (!engine_.clock().set_local(args[0]))
            throw ConsoleError("clock wants a local time as YYYY-MM-DDTHH:MM:SS, got '" + args[0] + "'");
        return nlohmann::json{{"clock", engine_.clock().now_iso()}};
    });
    add("net", "net online|offline|auto", [this](const Args& args) {
        expect_args(args, 1, "net online|offline|auto");
        // An override stays until it is changed; auto clears it with an empty optional. The reply
        // gives the reachability that results.
        auto& r = engine_.reachability();
        if (args[0] == "online")
            r.set_override(true);
        else if (args[0] == "offline")
            r.set_override(false);
        else if (args[0] == "auto")
            r.set_override(std::nullopt);
        else
            throw ConsoleError("net wants online, offline or auto, got '" + args[0] + "'");
        return nlohmann::json{{"reachable", r.is_reachable()}};
    });
    add("scene", "scene", [this](const Args& args) {
        expect_args(args, 0, "scene");
        auto& scene = engine_.active_scene();
        return nlohmann::json{{"index", scene.build_index()}, {"name", scene.name()}};
    });
    add("quit", "quit", [this](const Args&) {
        // Both flags are needed: the console's own ends the reading loop, and the engine's stops
        // the frame loop. The reply to this command is still printed, as the loop tests them only
        // before the next line.
        quit_ = true;
        engine_.quit();
        return nlohmann::json{{"quit", true}};
    });
}
