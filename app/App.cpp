#include "app/App.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <iostream>

#include "app/Console.h"
#include "app/commands/StartupCommands.h"
#include "engine/core/Engine.h"
#include "engine/settings/ProfileFolder.h"
#include "engine/settings/SettingsError.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "game/core/GameFiles.h"
#include "game/scenes/GameScenes.h"
#include "game/telemetry/AnalyticsCatalogue.h"
#include "services/analytics/AnalyticsService.h"

namespace {

int run_console(Console& console, std::istream& in) {
    std::string line;
    while (!console.quit_requested() && !console.engine().quit_requested() && std::getline(in, line)) {
        if (auto reply = console.execute(line)) std::cout << *reply << '\n' << std::flush;
    }
    return 0;
}

}  // namespace

int run_app(const AppOptions& options) {
    const auto folder = engine::resolve_profile_folder(options.profile_dir);
    std::unique_ptr<engine::SqliteSettingsStore> store;
    try {
        store = engine::SqliteSettingsStore::open(folder / engine::kSettingsFileName);
    } catch (const engine::SettingsError& e) {
        std::cerr << "mergefront: cannot use the save file: " << e.what() << "\n"
                  << "mergefront: the file was left as it is; nothing was overwritten.\n";
        return 2;
    }

    GameFiles::profile_folder = folder;
    services::analytics().configure(folder);
#ifdef MERGEFRONT_CHECK_EVENTS
    AnalyticsCatalogue::install_event_checker();
#endif

    engine::Engine engine(std::move(store));
    engine.clock().set_simulated(options.headless);
    register_game_scenes(engine);
    const auto step = [&engine] { engine.step(); };
    Console console(engine, step);
    add_startup_commands(console);
    engine.load_scene_now(0);

    if (options.script) {
        std::ifstream in(*options.script);
        if (!in) {
            std::cerr << "mergefront: cannot read the script " << *options.script << "\n";
            return 2;
        }
        run_console(console, in);
    } else if (options.frames) {
        console.advance_frames(*options.frames);
    } else {
        run_console(console, std::cin);
    }
    return 0;
}
