/*
 * Turns the command line into an AppOptions and hands it to run_app, whose result is the exit
 * status. Plain options are bound straight to its fields; vision, seed, renderer and window are
 * first read as text and converted after parsing, since they need a lookup or a check of their
 * own. A bad seed or window size ends the program with 2 before the game is started.
 */
#include <CLI/CLI.hpp>

#include "app/App.h"
#include "game/core/GameRandom.h"

int main(int argc, char** argv) {
    CLI::App cli{"Mergefront: merge creatures, build an army, win 150 levels.\n"
                 "Without options it opens the game's window; the mouse is the finger, Escape the back key."};
    cli.set_version_flag("--version", "mergefront " MERGEFRONT_VERSION);
    cli.footer(
        "Headless, the automation console reads commands from --script or standard input and answers each\n"
        "with one JSON line on standard output (type 'help' for the commands); log lines go to standard error.\n"
        "\n"
        "Environment:\n"
        "  XDG_DATA_HOME        the profile folder is $XDG_DATA_HOME/mergefront (else ~/.local/share/mergefront)\n"
        "  MERGEFRONT_DATA_DIR  folder of the game's data files (default: data/ beside the program, else\n"
        "                       ../share/mergefront/data from it, else the source tree it was built from)\n"
        "  SDL_VIDEODRIVER      dummy: draw screenshots without a display\n"
        "\n"
        "Exit status: 0 done; 1 no window could be opened or a picture could not be written;\n"
        "2 a bad option, bad data files, or a save file that is damaged or may not be written.");
    // The parser keeps references to the bound variables and writes to them during the parse, so
    // they must live until then. What they hold beforehand is the default for an option not given.
    AppOptions options;
    std::string window;
    // Kept for --frame-times, which excludes this flag: the parser refuses the two together.
    auto* headless = cli.add_flag("--headless", options.headless, "run without a window or audio, at a fixed 1/60 s step");
    cli.add_option("--profile", options.profile_dir, "folder of the player's profile (default: the XDG data folder)");
    cli.add_option("--script", options.script, "console commands to run, one per line (default: standard input)");
    cli.add_option("--frames", options.frames, "frames to run before a screenshot or exit")->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", options.screenshot, "write the last frame to this PNG file");
    cli.add_option("--gallery", options.gallery, "draw every creature level into this PNG file and exit");
    cli.add_option("--remote-config", options.remote_config,
                   "JSON file of remote configuration values (default: remote_config.json in the data folder)");
    cli.add_option("--profile-recovery", options.profile_recovery,
                   "what to do when the save file is damaged: restore (the last good copy) or new (a new profile, "
                   "the damaged file kept beside it)")
        ->check(CLI::IsMember({"restore", "new"}));
    std::string vision = "normal";
    cli.add_option("--vision", vision,
                   "how --gallery and --screenshot pictures are seen: normal, deuteranopia or protanopia (simulated)")
        ->check(CLI::IsMember({"normal", "deuteranopia", "protanopia"}));
    cli.add_option("--frame-times", options.frame_times,
                   "at exit, write how long the window's frames took (median, p99, max, over 16.7 ms) to this JSON file")
        ->excludes(headless);
    // The optional tells a seed not given from one given with unusable text: the first leaves
    // options.seed alone, the second is an error.
    std::optional<std::string> seed;
    cli.add_option("--seed", seed, "seed of every random choice, to replay a run (default: a fresh one, logged)");
    cli.add_option("--window", window, "window size as WxH (default 540x960)");
    cli.add_flag("--fullscreen", options.fullscreen, "fill the screen");
    cli.add_flag("--audio", options.audio,
                 "headless with sound through SDL's audio driver (SDL_AUDIODRIVER=disk records it), frames in real time");
    std::string renderer = "auto";
    cli.add_option("--renderer", renderer,
                   "what draws the window: software (SDL's software renderer), gpu (the accelerated one), or auto "
                   "(the accelerated one unless its OpenGL is a software rasteriser)")
        ->check(CLI::IsMember({"software", "gpu", "auto"}));
    cli.add_flag("--ads-production", options.ads_production,
                 "ads out of test mode, so the remote configuration chooses the ad network (default: test mode, network A)");
    // Returns from main by itself on --help, --version or a parse error, so the lines below see
    // values that passed their checks.
    CLI11_PARSE(cli, argc, argv);
    // IsMember has already limited the name, so the fallback matters only if that list holds a
    // name vision_named doesn't know.
    options.vision = engine::vision_named(vision).value_or(engine::Vision::Normal);
    if (seed) {
        options.seed = GameRandom::ParseSeed(*seed);
        if (!options.seed) {
            std::fprintf(stderr, "mergefront: --seed wants %s, got '%s'\n", GameRandom::SEED_RULE, seed->c_str());
            return 2;
        }
    }
    // The result is dereferenced without a test, so the names in the IsMember list above must be
    // known to named(); a new renderer has to be added in both places.
    options.renderer = *engine::sdl::SdlRendererChoice::named(renderer);
    // Empty text means not given and keeps the size already in AppOptions.
    if (!window.empty()) {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        // Exactly three conversions must succeed. "540x960" gives 540, 'x' and 960 and leaves
        // nothing for the last %c; "540x960p" fills it too, which makes four, and "540" stops at
        // one, so both are refused. Sides under 64 are refused as well, which also rules out zero
        // and negative sizes.
        if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 64 ||
            h < 64) {
            std::fprintf(stderr, "mergefront: --window wants WxH such as 540x960, got '%s'\n", window.c_str());
            return 2;
        }
        options.window_width = w;
        options.window_height = h;
    }
    return run_app(options);
}
