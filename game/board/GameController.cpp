#include "game/board/GameController.h"

#include <algorithm>
#include <functional>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/core/ModeHud.h"
#include "game/board/BoardLayout.h"
#include "game/core/CreatureFamily.h"
#include "game/core/GameManager.h"
#include "game/core/InstanceSlot.h"
#include "game/core/PrefManager.h"
#include "game/core/Utility.h"

namespace {

template <class Family>
void put_home(const Cadre& cell) {
    engine::GameObject* holder = (cell.*Family::holder).get();
    if (holder && cell.pos) holder->transform.set_position(cell.pos->transform.position());
}

}  // namespace

void GameController::Awake() {
    instance_slot::claim(Instance, *this);
    GameManager::RegisterRunGate(Utility::GameMode::Main, this);
    Utility::CleanupLoadingScreen();
    load_details_cadres();
}

void GameController::Start() {
    GameManager* profile = GameManager::instance.get();
    const int level = profile ? profile->GetLevel() : 0;
    if (level < 0 || level >= static_cast<int>(levels_list.size())) {
        spdlog::error("GameController: no level template for level index {}", level);
        return;
    }
    engine::Engine::current().instantiate([&] { levels_list[level].instantiate(*game_object().scene()); });
}

void GameController::OnDestroy() {
    instance_slot::release(Instance, *this);
}

// ---------------------------------------------------------------- the profile

void GameController::load_details_cadres() {
    GameManager* profile = GameManager::instance.get();
    if (!profile) {
        spdlog::error("GameController: no profile to load the board from");
        return;
    }
    Players* players = Players::Instance.get();
    for (int i = 0; i < static_cast<int>(list_cadres.size()); ++i) {
        Cadre* c = list_cadres[i].get();
        if (!c) continue;
        if (profile->get_save_warrior(i) == 0 && profile->get_save_monster(i) == 0) {
            c->warrior_type = warrior_type_enum::none;
            c->monster_type = monster_type_enum::none;
            get_to_list_empty_cadres(c);
            continue;
        }
        // A slot holding both yields the monster; a slot holding nothing valid is left out of the board.
        if (const int m = profile->get_save_monster(i); m >= 1 && m <= Utility::MonstersCount) {
            c->monster_type = static_cast<monster_type_enum>(m);
            c->active_by_type_monster(m);
            c->has_din = true;
            if (players) players->add_to_list_active_monster(c->active_monster.get());
        } else if (const int w = profile->get_save_warrior(i); w >= 1 && w <= Utility::WarriorsCount) {
            c->warrior_type = static_cast<warrior_type_enum>(w);
            c->active_by_type_warrior(w);
            c->has_warrior = true;
            if (players) players->add_to_list_active_warrior(c->active_warrior.get());
        }
    }
}

void GameController::save_details_cadres() {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    for (int i = 0; i < static_cast<int>(list_cadres.size()); ++i) {
        Cadre* c = list_cadres[i].get();
        if (!c) continue;
        const int w = static_cast<int>(c->warrior_type);
        const int m = static_cast<int>(c->monster_type);
        if (c->has_warrior) {
            if (w >= 1 && w <= Utility::WarriorsCount) {
                profile->set_save_warrior(i, w);
                continue;
            }
        } else {
            profile->set_save_warrior(i, 0);
        }
        if (c->has_din) {
            if (m >= 1 && m <= Utility::MonstersCount) profile->set_save_monster(i, m);
        } else {
            profile->set_save_monster(i, 0);
        }
    }
}

// ---------------------------------------------------------------- placing

void GameController::get_to_list_empty_cadres(Cadre* cdr) {
    if (cdr) list_empty_cadres.emplace_back(cdr);
}

void GameController::delete_from_list_cadres(Cadre* cdr) {
    auto it = std::find(list_empty_cadres.begin(), list_empty_cadres.end(), cdr);
    if (it != list_empty_cadres.end()) list_empty_cadres.erase(it);
}

void GameController::add_monster_to_scene(int index, int level) { place<MonsterFamily>(index, level); }
void GameController::add_warrior_to_scene(int index, int level) { place<WarriorFamily>(index, level); }

template <class Family>
void GameController::place(int index, int level) {
    if (list_empty_cadres.empty() || !list_empty_cadres.front()) return;
    Cadre& cell = *list_empty_cadres.front();
    release_taken_target(cell);
    std::invoke(Family::add, cell, index, level);
    if (cell.effect_one) cell.effect_one->play();
    delete_from_list_cadres(&cell);
}

// A second finger can buy a creature into the very cell the first one is dragging to.
// The drop must not land on it: the drag's target falls back to the cell it came from,
// so a release there sends the creature home, and moving on chooses a new target.
void GameController::release_taken_target(Cadre& cell) {
    Cadre* from = clicked_object.get();
    if (!can_move || current_object.get() != &cell || !from || from == &cell) return;
    cell.set_active_false();
    cell.hide_color_cadre();
    from->set_active_true();
    from->color_cadre();
    current_object = from;
    previous_object = from;
}

// ---------------------------------------------------------------- showing and hiding

void GameController::SetActiveAllPlayers(bool isActive) {
    for (auto& cell : list_cadres)
        if (cell) cell->game_object().set_active(isActive);
}

void GameController::SetActiveAllEnemies(bool isActive) {
    Enemies* enemies = Enemies::Instance.get();
    if (!enemies) return;
    for (auto& m : enemies->list_active_monsters)
        if (m) m->game_object().set_active(isActive);
    for (auto& w : enemies->list_active_warriors)
        if (w) w->game_object().set_active(isActive);
}

void GameController::SetActiveAllPlayersAndEnemies(bool isActive) {
    SetActiveAllPlayers(isActive);
    SetActiveAllEnemies(isActive);
}

void GameController::SetActivePlayerCadre(Cadre* cadre, bool isActive) {
    auto it = std::find(list_cadres.begin(), list_cadres.end(), cadre);
    if (it != list_cadres.end() && *it) (*it)->game_object().set_active(isActive);
}

// The canvas has no switch of its own: its object is shown or hidden with what it draws.
void GameController::SetEnableUiCanvas(bool isEnable) {
    if (uiCanvas) uiCanvas->game_object().set_active(isEnable);
}

// ---------------------------------------------------------------- input

void GameController::Update() {
    if (!game_run) return;
    if (ModeHud* hud = ModeHud::get(); hud && hud->isStartedFight()) return;
    if (engine::EventSystem::pointer_captured_by_ui()) return;  // a press on a button is not the board's
    const engine::Input& in = engine::input();
    if (in.pointer_pressed()) pick();
    if (in.pointer_held()) {
        choose_target();
        follow();
    }
    if (in.pointer_released()) drop();
}

std::optional<engine::RaycastHit> GameController::cast(std::uint32_t layer_mask) const {
    if (!cam) return std::nullopt;
    return engine::Physics::raycast(cam->screen_point_to_ray(engine::input().pointer_position()),
                                    engine::Physics::infinity, layer_mask);
}

void GameController::pick() {
    const auto hit = cast(cadre_layer);
    Cadre* cell = hit ? hit->game_object->get_component<Cadre>() : nullptr;
    if (!cell) return;
    if (cell->has_din) {
        type_move = MonsterFamily::name;
        character = cell->dinosaur_parent;
    } else if (cell->has_warrior) {
        type_move = WarriorFamily::name;
        character = cell->warriors_parent;
    } else {
        return;  // an empty cell starts no drag
    }
    can_move = true;
    clicked_object = cell;
    cell->set_active_true();
}

void GameController::choose_target() {
    const auto hit = cast(cadre_layer);
    if (!hit || !can_move) return;
    Cadre* h = hit->game_object->get_component<Cadre>();
    Cadre* c = clicked_object.get();
    if (!h || !c) return;
    if (h->HasCreature()) {
        const bool takes_merge =
            (h->monster_type == c->monster_type && type_move == MonsterFamily::name &&
             static_cast<int>(h->monster_type) < MonsterFamily::top) ||
            (h->warrior_type == c->warrior_type && type_move == WarriorFamily::name &&
             static_cast<int>(h->warrior_type) < WarriorFamily::top);
        if (!h->active && !takes_merge) return;  // refused: the previous target stays
    }
    current_object = h;
    h->color_cadre();
    Cadre* previous = previous_object.get();
    if (!previous) {
        previous_object = h;
    } else if (previous != h) {
        if (ModeHud* hud = ModeHud::get()) hud->_vibrate();
        h->set_active_true();
        previous->set_active_false();
        previous->hide_color_cadre();
        previous_object = h;
    }
}

void GameController::follow() {
    const auto hit = cast(ground_layer);
    if (!hit || !can_move || !character) return;
    glm::vec3 at = hit->point;
    at.y = BoardLayout::DragHeight;
    character->transform.set_position(at);
}

void GameController::drop() {
    Cadre* c = clicked_object.get();
    GameManager* profile = GameManager::instance.get();
    if (c && c->HasCreature() && profile && !profile->HasMoved()) {
        profile->HasMoved(true);
        if (ModeHud* hud = ModeHud::get()) hud->DoneMoveTutorial();
    }
    Cadre* t = current_object.get();
    if (!t || !c) {
        can_move = false;
        return;
    }
    t->hide_color_cadre();
    if (type_move == MonsterFamily::name)
        drop_on<MonsterFamily>(*c, *t);
    else
        drop_on<WarriorFamily>(*c, *t);
    t->set_active_false();
    previous_object.reset();
    current_object.reset();
    clicked_object.reset();
    character.reset();
    can_move = false;
}

template <class Family>
void GameController::drop_on(Cadre& from, Cadre& to) {
    if (&to == &from) {
        put_home<Family>(from);
    } else if ((to.*Family::has) && Family::level(to) == Family::level(from) && Family::level(to) < Family::top) {
        merge<Family>(from, to);
    } else if (!to.HasCreature()) {
        move<Family>(from, to);
    } else {
        // A cell that cannot take the creature: it goes back where it came from.
        put_home<Family>(from);
    }
}

template <class Family>
void GameController::move(Cadre& from, Cadre& to) {
    from.*Family::has = false;
    to.*Family::has = true;
    put_home<Family>(from);
    const int level = Family::level(from);
    Family::set_level(to, level);
    std::invoke(Family::hide_all, from);
    std::invoke(Family::show, to, level);
    get_to_list_empty_cadres(&from);
    delete_from_list_cadres(&to);
    if (Players* players = Players::Instance.get())
        std::invoke(Family::change, *players, Family::creature(from), Family::creature(to));
    Family::set_level(from, 0);
    save_details_cadres();
}

template <class Family>
void GameController::merge(Cadre& from, Cadre& to) {
    GameManager* profile = GameManager::instance.get();
    ModeHud* hud = ModeHud::get();
    if (profile && !profile->HasMerged()) {
        profile->HasMerged(true);
        if (hud) hud->DoneMergeTutorial();
    }
    if (hud) {
        hud->count_merge_action();
        PrefManager::SetInt(Utility::MERGE_MONSTER, PrefManager::GetInt(Utility::MERGE_MONSTER) + 1);
    }
    from.*Family::has = false;
    if (Players* players = Players::Instance.get()) {
        std::invoke(Family::leave, *players, Family::creature(from));
        std::invoke(Family::leave, *players, Family::creature(to));
    }
    put_home<Family>(from);
    std::invoke(Family::hide_all, from);
    game_run = false;  // input stops until the new creature stands
    const engine::Handle<GameController> board = this;
    const engine::Handle<Cadre> source = &from, target = &to;
    std::invoke(Family::upgrade, to, Family::level(to), [board, source, target] {
        if (!board) return;
        board->game_run = true;
        board->get_to_list_empty_cadres(source.get());
        if (Players* players = Players::Instance.get(); players && target)
            std::invoke(Family::join, *players, Family::creature(*target));
        if (source) Family::set_level(*source, 0);
        board->save_details_cadres();
    });
}
