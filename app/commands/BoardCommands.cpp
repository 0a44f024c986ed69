/*
 * Console commands show the board, drag creatures over it with synthetic pointer input, and offer
 * two testing shortcuts that place a creature or jump to a level. They reach the board through a
 * BoardView, so the same code serves the main and the challenge scene. Commands that change
 * something fetch a new view for their reply, because the old one holds a copied run flag and
 * pointers into a controller that a scene change replaces.
 */
#include "app/commands/BoardCommands.h"

#include <string>

#include "app/Console.h"
#include "app/commands/BoardView.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/battle/Enemies.h"
#include "game/board/BoardBin.h"
#include "game/battle/Players.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"

namespace {

// These are the moving frames only; the press and the release take one more each, so a drag runs
// 14 frames.
constexpr int kDragFrames = 12;  // frames the finger takes from one cell to the other

// Turns a missing board into a console error, so callers can use the view without testing it.
BoardView board() {
    std::optional<BoardView> view = running_board();
    if (!view) throw ConsoleError("no board: neither the levels scene nor the challenge scene is running");
    return *view;
}

// Parses a cell number and checks it against the actual number of cells. On a board of 15 cells, 0
// to 14 pass, while -1 and 15 are refused. The check is made on the long value, so narrowing to
// int afterwards loses nothing. Code that indexes cells with a user's number depends on this
// check.
int slot_arg(const BoardView& controller, const std::string& text, const char* what) {
    const long slot = parse_long_arg(text, what);
    const long count = static_cast<long>(controller.cells->size());
    if (slot < 0 || slot >= count)
        throw ConsoleError(std::string(what) + " must be a cell from 0 to " + std::to_string(count - 1) + ", got " + text);
    return static_cast<int>(slot);
}

// Finds the slot by comparing pointers; -1 means the cell is null or not one of the board's cells.
int slot_of(const BoardView& controller, const Cadre* cell) {
    for (std::size_t i = 0; i < controller.cells->size(); ++i)
        if ((*controller.cells)[i].get() == cell) return static_cast<int>(i);
    return -1;
}

// Writes an entry for every slot, occupied or not, so the position in the array equals the slot
// number. An empty cell keeps a null family and level 0.
nlohmann::json board_json(const BoardView& controller) {
    nlohmann::json slots = nlohmann::json::array();
    for (std::size_t i = 0; i < controller.cells->size(); ++i) {
        const Cadre* c = (*controller.cells)[i].get();
        nlohmann::json slot{{"slot", i}, {"family", nullptr}, {"level", 0}};
        if (c && c->has_din) {
            slot["family"] = "monster";
            // The creature type's numeric value is reported directly as its level.
            slot["level"] = static_cast<int>(c->monster_type);
        } else if (c && c->has_warrior) {
            slot["family"] = "warrior";
            slot["level"] = static_cast<int>(c->warrior_type);
        }
        slots.push_back(slot);
    }
    nlohmann::json empty = nlohmann::json::array();
    // The order of the list is kept, not sorted, since it tells which cell the next creature goes
    // into.
    for (auto& cell : *controller.empty) empty.push_back(slot_of(controller, cell.get()));
    const Players* players = Players::Instance.get();
    const Enemies* enemies = Enemies::Instance.get();
    GameManager* profile = GameManager::instance.get();
    // The profile counts levels from 0 and the reply from 1, so a stored 4 shows as 5; a level of
    // 0 means no profile is running. The run flag is the one copied when the view was made.
    return {{"slots", slots},
            {"empty", empty},
            {"game_run", controller.running},
            {"level", profile ? profile->GetLevel() + 1 : 0},
            {"players", {{"monsters", players ? players->list_active_monsters.size() : 0},
                         {"warriors", players ? players->list_active_warriors.size() : 0}}},
            {"enemies", {{"monsters", enemies ? enemies->list_active_monsters.size() : 0},
                         {"warriors", enemies ? enemies->list_active_warriors.size() : 0}}}};
}

// Presses on cell `from`, slides over the frames to cell `to` and lets go there: the
// same pointer events a finger makes.
void drag(Console& console, const BoardView& controller, int from, glm::vec2 end) {
    // The target is a screen point rather than a cell, which lets the same gesture end on the bin.
    // The start index is not checked here, so it must already have been through slot_arg.
    const engine::Camera* camera = controller.camera;
    if (!camera) throw ConsoleError("the board has no camera");
    const glm::vec2 start = (*controller.cells)[from]->screen_point(*camera);
    auto& input = console.engine().input();
    // Each event gets a frame of its own. Pushed together, the press, moves and release would all
    // arrive in one frame and there would be no gradual slide.
    input.push({engine::InputEvent::Kind::PointerDown, start});
    console.advance_frames(1);
    for (int k = 1; k <= kDragFrames; ++k) {
        // Moves in equal steps and lands exactly on the end: from x 100 to 220 the points are 110,
        // 120 and so on up to 220. The cast matters, because integer division would give 0 for
        // every step but the last.
        input.push({engine::InputEvent::Kind::PointerMove, start + (end - start) * (static_cast<float>(k) / kDragFrames)});
        console.advance_frames(1);
    }
    input.push({engine::InputEvent::Kind::PointerUp, end});
    console.advance_frames(1);
}

// args[0] is the word "place" itself, so three arguments mean a family and a level.
nlohmann::json debug_place(const Console::Args& args) {
    static const std::string usage = "usage: debug place monster|warrior LEVEL";
    if (args.size() != 3) throw ConsoleError(usage);
    const bool monster = args[1] == "monster";
    if (!monster && args[1] != "warrior") throw ConsoleError(usage);
    // The two families have different top levels, so the limit is chosen before the number is
    // checked.
    const int top = monster ? Utility::MonstersCount : Utility::WarriorsCount;
    const long level = parse_long_arg(args[2], "LEVEL");
    if (level < 1 || level > top)
        throw ConsoleError("LEVEL must be 1 to " + std::to_string(top) + " for a " + args[1] + ", got " + args[2]);
    const BoardView controller = board();
    // Checked here so that a full board gives the user an error instead of a placement with no
    // cell to go to.
    if (controller.empty->empty()) throw ConsoleError("the board is full");
    controller.place(monster ? CharacterType::Monster : CharacterType::Warrior, static_cast<int>(level));
    return board_json(board());
}

// Stores the level first and then loads the levels scene, so the board that comes up reads the new
// number. It works from the challenge scene as well, because the scene is requested by name.
nlohmann::json debug_level(Console& console, const Console::Args& args) {
    if (args.size() != 2) throw ConsoleError("usage: debug level N");
    const long number = parse_long_arg(args[1], "N");
    if (number < 1 || number > Utility::MAX_LEVEL)
        throw ConsoleError("N must be a level from 1 to " + std::to_string(Utility::MAX_LEVEL) + ", got " + args[1]);
    GameManager* profile = GameManager::instance.get();
    if (!profile) throw ConsoleError("no profile object is running");
    // The command counts from 1 and the profile from 0, so "debug level 5" stores 4.
    profile->SetLevel(static_cast<int>(number) - 1);
    auto load = console.engine().load_scene_async(Utility::MainSceneName);
    // The swap, the board's first frame (the level comes in) and the level's first frame (its enemies join).
    console.advance_frames(3);
    if (!load->is_done) throw ConsoleError("the levels scene did not load");
    // The view must be fetched after the load, as the previous board belonged to the scene that
    // was replaced.
    return board_json(board());
}

}  // namespace

void add_board_commands(Console& console) {
    console.add("board", "board (every cell's family and level, the empty cells in fill order, game_run, rosters)",
                [](const Console::Args& args) {
                    if (!args.empty()) throw ConsoleError("usage: board");
                    return board_json(board());
                });
    console.add("drag", "drag I J|bin (press on cell I, move to cell J or onto the bin over the frames, release)",
                [&console](const Console::Args& args) {
                    if (args.size() != 2) throw ConsoleError("usage: drag I J|bin");
                    const BoardView controller = board();
                    const int from = slot_arg(controller, args[0], "I");
                    if (args[1] == "bin") {
                        const BoardBin* bin = BoardBin::get();
                        if (!bin) throw ConsoleError("this board has no bin");
                        drag(console, controller, from, bin->centre());
                    } else {
                        const int to = slot_arg(controller, args[1], "J");
                        // drag() makes the same check, but too late for this call: the camera is
                        // dereferenced while the arguments are being built.
                        if (!controller.camera) throw ConsoleError("the board has no camera");
                        drag(console, controller, from, (*controller.cells)[to]->screen_point(*controller.camera));
                    }
                    return board_json(board());
                });
    console.add("debug", "debug place monster|warrior LEVEL | debug level N (testing shortcuts)",
                [&console](const Console::Args& args) {
                    // The empty test has to come first, since args[0] does not exist when the
                    // command is typed alone.
                    if (!args.empty() && args[0] == "place") return debug_place(args);
                    if (!args.empty() && args[0] == "level") return debug_level(console, args);
                    throw ConsoleError("usage: debug place monster|warrior LEVEL | debug level N");
                });
}
