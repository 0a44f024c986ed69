/*
 * Registers console commands for things that belong to no single scene: the back key, the random
 * seed, and what the sound, analytics and toast services have to show. The handlers check their
 * argument count first, then act on or read the shared service and answer with one JSON object.
 */
#include "app/commands/StartupCommands.h"

#include <memory>

#include "app/Console.h"
#include "engine/core/Engine.h"
#include "game/core/GameRandom.h"
#include "game/core/Toast.h"
#include "services/analytics/AnalyticsRecorder.h"

void add_startup_commands(Console& console) {
    console.add("back", "back (press and release the back key)", [&console](const Console::Args& args) {
        if (!args.empty()) throw ConsoleError("usage: back");
        auto& input = console.engine().input();
        input.push({engine::InputEvent::Kind::BackDown});
        input.push({engine::InputEvent::Kind::BackUp});
        // Press and release are handled in these frames before quit is read, so a back that ends
        // the game is reported by this same call.
        console.advance_frames(2);
        return nlohmann::json{{"quit", console.engine().quit_requested()}};
    });

    console.add("seed", "seed [N] (the seed of every random choice; N starts its sequence again from N)",
                [](const Console::Args& args) {
                    if (args.size() > 1) throw ConsoleError("usage: seed [N]");
                    if (args.size() == 1) {
                        // The text is parsed before the generator is touched, so a refused seed
                        // leaves the running sequence as it was.
                        const auto seed = GameRandom::ParseSeed(args[0]);
                        if (!seed)
                            throw ConsoleError(std::string("the seed must be ") + GameRandom::SEED_RULE + ", got '" +
                                               args[0] + "'");
                        GameRandom::Seed(*seed);
                    }
                    return nlohmann::json{{"seed", GameRandom::CurrentSeed()}};
                });

    console.add("sounds", "sounds (how often each sound effect was played)", [&console](const Console::Args& args) {
        if (!args.empty()) throw ConsoleError("usage: sounds");
        return nlohmann::json{{"played", console.engine().audio().played()}};
    });

    // The handler shares ownership, so the recorder lives on after this function returns.
    auto recorder = std::make_shared<services::AnalyticsRecorder>();
    console.add("events", "events (analytics events logged since the last call)", [recorder](const Console::Args& args) {
        if (!args.empty()) throw ConsoleError("usage: events");
        nlohmann::json list = nlohmann::json::array();
        // Parsing the line back nests the event as an object; pushed as text it would appear as a
        // quoted string.
        for (auto& event : recorder->take()) list.push_back(nlohmann::json::parse(event.json_line()));
        return nlohmann::json{{"events", list}};
    });

    console.add("toast", "toast (the message showing, if any)", [](const Console::Args& args) {
        if (!args.empty()) throw ConsoleError("usage: toast");
        Toast* toast = Toast::instance.get();
        const std::string message = toast ? toast->showing_message() : std::string();
        // Both branches are made json because null and a string have no common type for the
        // conditional.
        return nlohmann::json{{"toast", message.empty() ? nlohmann::json(nullptr) : nlohmann::json(message)},
                              {"queued", toast ? toast->queue.size() : 0}};
    });
}
