/*
 * Two console commands start a battle and report on it as JSON. Both read the running scene
 * through its singletons and gather the creatures into a new Cast for each reply, which turns
 * object pointers into short ids such as P3 or E0. Starting goes through the HUD of whichever mode
 * is running, so the checks behind its button still apply. Waiting advances the engine frame by
 * frame until the run gate is closed and one side has nobody left, then sends the same report with
 * two extra fields.
 */
#include "app/commands/BattleCommands.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/commands/BoardView.h"
#include "engine/core/Engine.h"
#include "engine/render/Visual.h"
#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/battle/Weapon.h"
#include "game/board/ManageLevel.h"
#include "game/challenge/ChallengeUiManager.h"
#include "game/core/GameManager.h"
#include "game/core/Toast.h"
#include "game/hud/UiManager.h"

namespace {

// The help text of the battle command spells out this figure, so the two must change together.
constexpr double kDefaultWaitSeconds = 300.0;

// Every creature of the battle, dead ones included, with the name the replies give it:
// "P" and the cell's slot for the player's, "E" and the place in the level's line-up for the enemy's.
struct Cast {
    // Exactly one of monster and warrior is set; object() relies on it and would dereference null
    // if neither were. The pointers are borrowed from the scene, so a Member must not be kept
    // across frames that could destroy the creature.
    struct Member {
        std::string id;
        Monster* monster = nullptr;
        Warrior* warrior = nullptr;
        engine::GameObject& object() const { return monster ? monster->game_object() : warrior->game_object(); }
    };
    std::vector<Member> members;

    // Matches by address, not by id. The result points into members, so it is valid only until
    // that vector changes or the Cast goes away.
    const Member* find(const engine::GameObject* o) const {
        for (const Member& m : members)
            if (&m.object() == o) return &m;
        return nullptr;
    }
};

// Player ids follow the cell, so they can have gaps: creatures in cells 0 and 3 become P0 and P3.
// A cell counts only when its flag is set and its creature exists. With no board or no level
// running, that side simply adds nothing.
Cast cast_of_battle(engine::Engine& engine) {
    Cast cast;
    if (const std::optional<BoardView> board = running_board())
        for (std::size_t slot = 0; slot < board->cells->size(); ++slot) {
            const Cadre* c = (*board->cells)[slot].get();
            const std::string id = "P" + std::to_string(slot);
            if (c && c->has_din && c->active_monster) cast.members.push_back({id, c->active_monster.get(), nullptr});
            if (c && c->has_warrior && c->active_warrior) cast.members.push_back({id, nullptr, c->active_warrior.get()});
        }
    if (const ManageLevel* level = engine.find_object_of_type<ManageLevel>()) {
        // One counter runs through both lists, monsters first, so two monsters and one warrior
        // become E0, E1 and E2. Null entries are skipped without using up a number.
        int n = 0;
        for (auto& m : level->list_monster)
            if (m) cast.members.push_back({"E" + std::to_string(n++), m.get(), nullptr});
        for (auto& w : level->list_warrior)
            if (w) cast.members.push_back({"E" + std::to_string(n++), nullptr, w.get()});
    }
    return cast;
}

// Gives JSON null both when there is no object and when the object is not a creature of this cast,
// so a reader cannot tell the two apart.
nlohmann::json id_of(const Cast& cast, const engine::GameObject* o) {
    const Cast::Member* m = o ? cast.find(o) : nullptr;
    return m ? nlohmann::json(m->id) : nlohmann::json(nullptr);
}

// Position on the ground plane as a two-element array of x and z; the height y is dropped. Values
// are rounded to two decimals: 1.236 becomes 123.6, then 124, then 1.24.
nlohmann::json ground_of(const engine::GameObject& o) {
    const glm::dvec3 p = o.transform.position();
    return {std::round(p.x * 100.0) / 100.0, std::round(p.z * 100.0) / 100.0};
}

// A missing GameManager counts as a closed gate, so callers need no null check of their own.
bool battle_runs() {
    GameManager* profile = GameManager::instance.get();
    return profile && profile->CanRunGame();
}

nlohmann::json battle_json(engine::Engine& engine) {
    // The cast is complete before any creature is written, because a target may come later in the
    // list than the creature aiming at it.
    const Cast cast = cast_of_battle(engine);
    nlohmann::json creatures = nlohmann::json::array(), projectiles = nlohmann::json::array();
    for (const Cast::Member& m : cast.members) {
        const engine::Visual* visual = m.object().get_component<engine::Visual>();
        // The level is the variant of the Visual component, or 0 when the object has none.
        nlohmann::json c{{"id", m.id}, {"family", m.monster ? "monster" : "warrior"}, {"level", visual ? visual->variant : 0}};
        if (m.monster) {
            c.update({{"side", m.monster->is_enemy ? "enemy" : "player"},
                      {"health", m.monster->health},
                      {"max_health", m.monster->max_health},
                      {"alive", m.monster->active},
                      {"target", id_of(cast, m.monster->target.get())},
                      {"anim", m.monster->current_anim},
                      {"fight", m.monster->fight}});
        } else {
            // Same keys as for a monster except "fight", which warriors do not report.
            c.update({{"side", m.warrior->is_enemy ? "enemy" : "player"},
                      {"health", m.warrior->health},
                      {"max_health", m.warrior->max_health},
                      {"alive", m.warrior->active},
                      {"target", id_of(cast, m.warrior->target.get())},
                      {"anim", m.warrior->curAnimName}});
            for (auto& arrow : m.warrior->arrows) {
                // Arrows stay in the warrior's list while not in use, so an entry is reported only
                // if its weapon is active and its object is active in the scene. "to" is null once
                // the enemy it was aimed at is not in the cast.
                const Weapon* weapon = arrow ? arrow->get_component<Weapon>() : nullptr;
                if (weapon && weapon->is_active && arrow->active_in_hierarchy())
                    projectiles.push_back(
                        {{"from", m.id}, {"to", id_of(cast, weapon->enemy.get())}, {"at", ground_of(*arrow)}});
            }
        }
        c["at"] = ground_of(m.object());
        creatures.push_back(std::move(c));
    }
    const Players* players = Players::Instance.get();
    const Enemies* enemies = Enemies::Instance.get();
    // A missing roster object is treated like a side with nobody left.
    const bool players_left = players && !players->all_died();
    const bool enemies_left = enemies && !enemies->all_died();
    // Stays null while both sides still have creatures, and also when neither has. Only one side
    // standing alone gives a winner.
    nlohmann::json winner = nullptr;
    if (players_left && !enemies_left) winner = "players";
    if (!players_left && enemies_left) winner = "enemies";
    return {{"game_run", battle_runs()},
            {"winner", winner},
            {"players", {{"monsters", players ? players->list_active_monsters.size() : 0},
                         {"warriors", players ? players->list_active_warriors.size() : 0}}},
            {"enemies", {{"monsters", enemies ? enemies->list_active_monsters.size() : 0},
                         {"warriors", enemies ? enemies->list_active_warriors.size() : 0}}},
            {"creatures", creatures},
            {"projectiles", projectiles},
            {"time", engine.time().time()}};
}

// The battle starts the way the fight button starts it; in a challenge, through that
// button's own operation, so the board stops taking input as it does for a player.
nlohmann::json fight(Console& console) {
    // The order of these checks decides which reason the user is given: no battle scene first,
    // then the closed gate, then a fight that is already running.
    Players* players = Players::Instance.get();
    Enemies* enemies = Enemies::Instance.get();
    if (!players || !enemies) throw ConsoleError("no battle: neither the levels scene nor the challenge scene is running");
    if (!battle_runs()) throw ConsoleError("the run gate is closed (a merge, a panel or the end of a battle)");
    // The challenge HUD is asked first; when it exists, the main HUD is not consulted at all.
    if (ChallengeUiManager* hud = ChallengeUiManager::Instance.get()) {
        if (hud->IsStartedFight()) throw ConsoleError("the fight has already started");
        hud->OnClickFightBtn();
        return battle_json(console.engine());
    }
    // The fight button's own handler: it hides the board's controls, so no drag can start mid-battle.
    UiManager* hud = UiManager::instance.get();
    if (!hud) throw ConsoleError("no fight button: the main HUD is not running");
    if (hud->IsStartedFight()) throw ConsoleError("the fight has already started");
    hud->btn_fight();
    // The handler can decline without throwing, so the state is read again after the press. The
    // toast on screen, if there is one, supplies the reason for the error.
    if (!hud->IsStartedFight()) {
        const Toast* toast = Toast::instance.get();
        const std::string said = toast ? toast->showing_message() : std::string();
        throw ConsoleError("the fight button refused the press" + (said.empty() ? std::string() : ": " + said));
    }
    return battle_json(console.engine());
}

// Runs frames until the run gate closes with one side empty, or the time is up.
nlohmann::json wait_for_end(Console& console, double seconds) {
    engine::Engine& engine = console.engine();
    // A part of a frame counts as a whole one: 0.51 seconds at 60 frames a second is 30.6, so 31
    // frames. The tiny subtraction keeps floating-point noise from adding a frame, so a product of
    // 30.000000000004 stays 30.
    const long frames = std::lround(std::ceil(seconds * engine.time().target_frame_rate - 1e-9));
    long run = 0;
    // A closed gate is not enough, since a merge or a panel closes it too; one side must also be
    // empty. Without both rosters this stays false and the wait uses its full time.
    const auto over = [] {
        const Players* players = Players::Instance.get();
        const Enemies* enemies = Enemies::Instance.get();
        return !battle_runs() && players && enemies && (players->all_died() || enemies->all_died());
    };
    // The test comes before the first frame, so a battle that has already ended returns at once
    // with 0 frames.
    while (run < frames && !over()) {
        console.advance_frames(1);
        ++run;
    }
    nlohmann::json reply = battle_json(engine);
    // Evaluated again after the loop, so a battle that ends on the very last permitted frame is
    // still reported as ended.
    reply["ended"] = over();
    reply["frames"] = run;
    return reply;
}

}  // namespace

// The handlers hold the console by reference, so it has to outlive the commands registered here.
void add_battle_commands(Console& console) {
    console.add("fight", "fight (start the battle: every creature goes for its first target)",
                [&console](const Console::Args& args) {
                    if (!args.empty()) throw ConsoleError("usage: fight");
                    return fight(console);
                });
    console.add("battle",
                "battle [wait [SECONDS]] (every creature, the projectiles in flight, the run gate; wait: run until "
                "the battle ends, at most SECONDS, 300 by default)",
                [&console](const Console::Args& args) {
                    static const std::string usage = "usage: battle [wait [SECONDS]]";
                    if (args.empty()) return battle_json(console.engine());
                    // Seconds are accepted only after the word wait: "battle 5" is refused,
                    // "battle wait 5" is not.
                    if (args[0] != "wait" || args.size() > 2) throw ConsoleError(usage);
                    const double seconds = args.size() == 2 ? parse_seconds_arg(args[1], "SECONDS") : kDefaultWaitSeconds;
                    return wait_for_end(console, seconds);
                });
}
