/*
 * Starts the game from its options, drives it in one of several ways and turns failures into exit
 * codes. A gallery request is answered first, with neither profile nor engine. Otherwise slow work
 * begins on the side while the profile folder and the save are opened; the random seed, the
 * platform, the engine, the scenes and the console follow in that order. The console holds a
 * reference to the engine, and its frame callback steps that same engine, through the platform
 * when there is a window. A requested screenshot and the frame times are written last, after the
 * run has ended.
 */
#include "app/App.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>
#include <iostream>

#include "app/Console.h"
#include "app/FrameTimesReport.h"
#include "app/SaveFileOpener.h"
#include "app/commands/AdsCommands.h"
#include "app/commands/BattleCommands.h"
#include "app/commands/BoardCommands.h"
#include "app/commands/ChallengeCommands.h"
#include "app/commands/DailyCommands.h"
#include "app/commands/HudCommands.h"
#include "app/commands/StartupCommands.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderBackend.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlHaptics.h"
#include "engine/sdl/SdlMessageBox.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/ads/AdsManager.h"
#include "game/art/CreatureGallery.h"
#include "game/art/GameArt.h"
#include "game/art/GameSounds.h"
#include "engine/settings/ProfileFolder.h"
#include "engine/settings/SettingsError.h"
#include "game/content/ContentError.h"
#include "game/content/GameContent.h"
#include "game/core/GameFiles.h"
#include "game/core/GameRandom.h"
#include "game/scenes/GameScenes.h"
#include "game/telemetry/RemoteConfigController.h"
#include "game/telemetry/AnalyticsCatalogue.h"
#include "services/analytics/AnalyticsService.h"

namespace {

int draw_gallery(const std::string& path, engine::Vision vision) {
    const bool ok = engine::sdl::SdlOffscreen::paint_to_png(CreatureGallery::size(), CreatureGallery::background(),
                                                            [](engine::Painter& p) { CreatureGallery::draw(p); }, path, vision);
    if (!ok) std::cerr << "mergefront: could not write the gallery to " << path << "\n";
    return ok ? 0 : 1;
}

// The clips go in while the audio object is still held here; the move hands it to the engine and
// leaves the local pointer empty, so any further clip has to be added before that.
void attach_sound_and_rumble(engine::Engine& engine, const std::vector<GameSounds::Clip>& clips) {
    auto audio = std::make_unique<engine::sdl::SdlAudio>();
    for (const auto& clip : clips) audio->add_clip(clip.name, clip.samples, GameSounds::sample_rate);
    engine.set_audio(std::move(audio));
    engine.set_haptics(std::make_unique<engine::sdl::SdlHaptics>());
}

// False covers two cases, no renderer attached and a failed save; the first also gives its reason
// on standard error.
bool save_screenshot(engine::Engine& engine, const std::string& path, engine::Vision vision) {
    auto* renderer = engine.renderer();
    if (!renderer) {
        std::cerr << "mergefront: no renderer for screenshots on this machine\n";
        return false;
    }
    return renderer->save_screenshot_seen(path, vision);
}

// Four bare numbers in braces become a JSON array in the order left, top, right, bottom as min and
// max: a rectangle from (1, 2) to (5, 8) gives [1, 2, 5, 8].
nlohmann::json rect_json(const engine::PaintRect& r) { return {r.min.x, r.min.y, r.max.x, r.max.y}; }

nlohmann::json coverage_json(const engine::CoverageReport& report) {
    nlohmann::json badges = nlohmann::json::array(), covered = nlohmann::json::array();
    for (const auto& mark : report.marks) badges.push_back(rect_json(mark));
    // "badge" carries the mark value from the report as it is, while "covered_count" below is the
    // report's own counter and not the length of this list.
    for (const auto& cover : report.covers)
        covered.push_back({{"badge", cover.mark}, {"by", cover.what}, {"at", rect_json(cover.by)}});
    return {{"badges", badges}, {"covered", covered}, {"covered_count", report.cover_count}};
}

// The window's answer to a damaged save: a dialog with the player's choices.
std::optional<SaveFileOpener::Choice> ask_with_dialog(const std::string& message, bool can_restore) {
    using Choice = SaveFileOpener::Choice;
    // The two lists grow in step, so a button's position in the dialog is also the index of its
    // choice. Add to both or the wrong action is carried out.
    std::vector<std::string> captions;
    std::vector<Choice> choices;
    if (can_restore) {
        captions.emplace_back("Restore last good copy");
        choices.push_back(Choice::Restore);
    }
    captions.emplace_back("Start a new profile");
    choices.push_back(Choice::New);
    captions.emplace_back("Quit");
    choices.push_back(Choice::Quit);
    const auto pressed = engine::sdl::SdlMessageBox::ask("Mergefront: the save file is damaged", message, captions);
    if (!pressed) return std::nullopt;
    // With a good copy, 0 is Restore, 1 is New and 2 is Quit; without one, 0 is New and 1 is Quit.
    // An index outside the list throws from at().
    return choices.at(static_cast<std::size_t>(*pressed));
}

int run_console(Console& console, std::istream& in) {
    std::string line;
    // Both quit flags are tested before the read, so a command that quits ends the loop at once
    // instead of blocking for one more line.
    while (!console.quit_requested() && !console.engine().quit_requested() && std::getline(in, line)) {
        // Flushed per reply, so a program driving the console through a pipe can wait for the
        // answer before it sends the next line.
        if (auto reply = console.execute(line)) std::cout << *reply << '\n' << std::flush;
    }
    return 0;
}

}  // namespace

int run_app(const AppOptions& options) {
    // Standard output carries the console's JSON replies only; log lines go to standard error.
    spdlog::set_default_logger(spdlog::stderr_color_mt("mergefront"));
    if (options.gallery) return draw_gallery(*options.gallery, options.vision);
    // The renderer probe is a copy of this process: it starts before any thread does, and
    // works out its answer while the save opens.
    std::shared_ptr<engine::sdl::RendererProbe> renderer_probe;
    if (!options.headless && options.renderer == engine::sdl::RendererKind::Auto)
        renderer_probe = engine::sdl::RendererProbe::start();
    // The sounds are synthesised, and the content read, on threads of their own while the save opens: the
    // first frame waits for neither. Nothing else reads the content before it is there.
    std::future<std::vector<GameSounds::Clip>> sounds;
    if (!options.headless || options.audio) sounds = std::async(std::launch::async, GameSounds::synthesise);
    // The value is dropped on purpose of the future: what matters is that the content is loaded,
    // and that an exception thrown while loading is kept until get() is called below.
    std::future<void> content = std::async(std::launch::async, [] { GameContent::get(); });

    std::filesystem::path folder;
    try {
        folder = engine::resolve_profile_folder(options.profile_dir);
    } catch (const engine::SettingsError& e) {
        std::cerr << "mergefront: " << e.what() << "\n";
        return 2;
    }
    std::optional<SaveFileOpener::Choice> recovery;
    if (options.profile_recovery) recovery = SaveFileOpener::parse_choice(*options.profile_recovery);
    auto opened = SaveFileOpener::open(folder / engine::kSettingsFileName, recovery,
                                       options.headless ? SaveFileOpener::Ask{} : SaveFileOpener::Ask{ask_with_dialog},
                                       std::cerr);
    // Leaving early still waits for the tasks started above, because a future from std::async
    // blocks in its destructor until its task has finished.
    if (!opened.store) return opened.exit_code;
    std::unique_ptr<engine::SqliteSettingsStore> store = std::move(opened.store);
    try {
        content.get();  // bad content stops the game before anything starts, naming file and entry
    } catch (const ContentError& e) {
        std::cerr << "mergefront: " << e.what() << "\n";
        return 2;
    }

    const std::uint64_t seed = options.seed ? *options.seed : GameRandom::FreshSeed();
    // Seeded before the scenes are registered and loaded, so their random draws already follow the
    // logged seed.
    GameRandom::Seed(seed);
    spdlog::info("random seed {0} (replay this run with --seed {0})", seed);

    GameFiles::profile_folder = folder;
    services::analytics().configure(folder);
#ifdef MERGEFRONT_CHECK_EVENTS
    AnalyticsCatalogue::install_event_checker();
#endif

    // The platform opens before the engine: it takes its renderer back when it closes.
    engine::sdl::SdlPlatformOptions window;
    window.window_width = options.window_width;
    window.window_height = options.window_height;
    window.fullscreen = options.fullscreen;
    window.renderer = options.renderer;
    window.probe = renderer_probe;
    window.offscreen = options.headless;
    auto platform = engine::sdl::SdlPlatform::open(window);
    // Headless, a missing platform is no error: the run goes on without a renderer, and the code
    // below tests the pointer. Past this point a windowed run has a platform.
    if (!platform && !options.headless) {
        std::cerr << "mergefront: no window could be opened (is there a display?); try --headless\n";
        return 1;
    }

    engine::Engine engine(std::move(store));
    engine.clock().set_simulated(options.headless);
    if (platform) platform->attach_renderer(engine, std::make_unique<GameArt>());
    // The future is valid only if synthesis was started, so a silent headless run gets neither
    // sound nor rumble. get() waits for whatever part of the synthesis is still left.
    if (sounds.valid()) attach_sound_and_rumble(engine, sounds.get());
    if (options.remote_config) RemoteConfigController::SourceFile = *options.remote_config;
    AdsManager::ProductionAds = options.ads_production;
    register_game_scenes(engine);

    // Headless frames are fixed steps; window frames are the real loop, input and pacing included.
    // Headless with sound, each step waits for its moment, so the sound lines up with the game.
    bool window_closed = false;
    const auto started = std::chrono::steady_clock::now();
    std::uint64_t headless_frames = 0;
    const auto advance = [&] {
        if (options.headless || !platform) {
            engine.step();
            // Each deadline is counted from the start, not from the previous frame, so delays do
            // not add up: frame 60 is due 60 * 16667 = 1,000,020 microseconds after it. Frames
            // that are already late do not sleep until they have caught up.
            if (options.audio)
                std::this_thread::sleep_until(started + ++headless_frames * std::chrono::microseconds(16667));
        } else if (!window_closed) {
            // Once the window has closed the flag stays set, and further calls do nothing, so a
            // long wait in a script cannot touch the closed window.
            window_closed = !platform->frame(engine);
        }
    };
    Console console(engine, advance);
    add_startup_commands(console);
    add_ads_commands(console);
    add_board_commands(console);
    add_hud_commands(console);
    add_battle_commands(console);
    add_challenge_commands(console);
    add_daily_commands(console);
    console.add("screenshot", "screenshot FILE.png [normal|deuteranopia|protanopia] (the frame as it stands, as seen)",
                [&engine, &options](const Console::Args& args) {
                    if (args.empty() || args.size() > 2)
                        throw ConsoleError("usage: screenshot FILE.png [normal|deuteranopia|protanopia]");
                    // Without a second argument the vision from the options is used, which always
                    // has a value; the error below can therefore read args[1].
                    const auto vision = args.size() == 2 ? engine::vision_named(args[1]) : options.vision;
                    if (!vision) throw ConsoleError("screenshot: no colour vision called " + args[1]);
                    if (!save_screenshot(engine, args[0], *vision))
                        throw ConsoleError("could not write the screenshot " + args[0]);
                    return nlohmann::json{{"screenshot", args[0]}};
                });
    console.add("badges", "badges (the level badges drawn in the frame as it stands, and what lies over them)",
                [&engine](const Console::Args& args) {
                    if (!args.empty()) throw ConsoleError("usage: badges");
                    auto* renderer = engine.renderer();
                    if (!renderer) throw ConsoleError("badges: no renderer on this machine");
                    return coverage_json(renderer->check_coverage(engine));
                });
    engine.load_scene_now(0);

    // The first match wins: a script, then a fixed number of frames, then standard input when
    // headless, then the window's own loop. A frame count given along with a script is ignored.
    if (options.script) {
        std::ifstream in(*options.script);
        if (!in) {
            std::cerr << "mergefront: cannot read the script " << *options.script << "\n";
            return 2;
        }
        run_console(console, in);
    } else if (options.frames || options.screenshot) {
        // A screenshot without a frame count still runs one frame, so that the scene has been
        // through a frame before it is saved.
        console.advance_frames(options.frames.value_or(1));
    } else if (options.headless) {
        run_console(console, std::cin);
    } else {
        platform->run(engine);
    }
    // A failed screenshot returns before the frame times are written; without a platform there are
    // no times, and that request is passed over.
    if (options.screenshot && !save_screenshot(engine, *options.screenshot, options.vision)) return 1;
    if (options.frame_times && platform && !FrameTimesReport::write(platform->frame_times(), *options.frame_times)) return 1;
    return 0;
}
