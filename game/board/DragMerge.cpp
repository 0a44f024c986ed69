/*
 * Turns the finger's press, hold and release into moves and merges of creatures between board
 * cells, and keeps the empty-cell list, the roster and the save in step. update() drives a drag:
 * pick() records the source cell, choose_target() and follow() track the finger, and drop() ends
 * in a move, a merge, the bin or a return home. The drag's state sits in f_, where can_move marks
 * a drag under way and run is the gate for input. Code templated on Family serves monsters and
 * warriors alike through the flags, holders and member functions that Family names.
 */
#include "game/board/DragMerge.h"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/board/BoardLayout.h"
#include "game/core/CreatureFamily.h"
#include "game/core/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/ModeHud.h"

namespace {

// Dragging moves the holder, not the creature inside it, so resetting the holder to the cell's
// anchor brings back whatever it shows.
template <class Family>
void put_home(Cadre& cell) {
    engine::GameObject* holder = (cell.*Family::holder).get();
    if (holder && cell.pos) holder->transform.set_position(cell.pos->transform.position());
}

}  // namespace

// The owner is kept for merge(), whose delayed callback must first check that the board still
// exists.
DragMerge::DragMerge(engine::Behaviour& owner, Fields fields, DragMergeRules rules)
    : owner_(owner), f_(fields), rules_(std::move(rules)) {}

// ---------------------------------------------------------------- placing

void DragMerge::get_to_list_empty_cadres(Cadre* cdr) {
    // Cells join at the back while place() takes from the front, so new creatures fill the cells
    // in the order they became empty.
    if (cdr) f_.empty.emplace_back(cdr);
}

void DragMerge::delete_from_list_cadres(Cadre* cdr) {
    auto it = std::find(f_.empty.begin(), f_.empty.end(), cdr);
    if (it != f_.empty.end()) f_.empty.erase(it);
}

template <class Family>
void DragMerge::place(int index, int level) {
    // With no empty cell the call does nothing and reports nothing to the caller.
    if (f_.empty.empty() || !f_.empty.front()) return;
    Cadre& cell = *f_.empty.front();
    release_taken_target(cell);
    std::invoke(Family::add, cell, index, level);
    if (cell.effect_one) cell.effect_one->play();
    if (auto* creature = Family::creature(cell)) engine::tween::pop_in(creature->game_object(), 0.35f);
    delete_from_list_cadres(&cell);
}

// A second finger can buy a creature into the very cell the first one is dragging to.
// The drop must not land on it: the drag's target falls back to the cell it came from,
// so a release there sends the creature home, and moving on chooses a new target.
void DragMerge::release_taken_target(Cadre& cell) {
    Cadre* from = f_.clicked.get();
    // Only a drag whose current target is this very cell needs redirecting; if the drag also
    // started here, there is no other cell to fall back to.
    if (!f_.can_move || f_.current.get() != &cell || !from || from == &cell) return;
    cell.set_active_false();
    cell.hide_color_cadre();
    from->set_active_true();
    from->color_cadre();
    f_.current = from;
    // previous must follow current, so that choose_target() sees the next cell as a change and
    // unlights the source.
    f_.previous = from;
}

// Rebuilds a cell from a known level without saving or touching the empty list. The show comes
// before the join, so that the roster receives the creature of this level.
template <class Family>
void DragMerge::restore(Cadre& cell, int level) {
    Family::set_level(cell, level);
    std::invoke(Family::show, cell, level);
    cell.*Family::has = true;
    if (Players* players = Players::Instance.get()) std::invoke(Family::join, *players, Family::creature(cell));
}

// The order of these calls over the board decides which cells place() fills first.
void DragMerge::restore_empty(Cadre& cell) {
    MonsterFamily::set_level(cell, 0);
    WarriorFamily::set_level(cell, 0);
    get_to_list_empty_cadres(&cell);
}

// The template bodies live in this source file, so code elsewhere can only link to the families
// instantiated here.
template void DragMerge::place<MonsterFamily>(int, int);
template void DragMerge::place<WarriorFamily>(int, int);
template void DragMerge::restore<MonsterFamily>(Cadre&, int);
template void DragMerge::restore<WarriorFamily>(Cadre&, int);

// ---------------------------------------------------------------- showing and hiding

void DragMerge::SetActiveAllPlayers(bool isActive) {
    for (auto& cell : f_.cells)
        if (cell) cell->game_object().set_active(isActive);
}

void DragMerge::SetActiveAllEnemies(bool isActive) {
    Enemies* enemies = Enemies::Instance.get();
    if (!enemies) return;
    for (auto& m : enemies->list_active_monsters)
        if (m) m->game_object().set_active(isActive);
    for (auto& w : enemies->list_active_warriors)
        if (w) w->game_object().set_active(isActive);
}

void DragMerge::SetActiveAllPlayersAndEnemies(bool isActive) {
    SetActiveAllPlayers(isActive);
    SetActiveAllEnemies(isActive);
}

void DragMerge::SetActivePlayerCadre(Cadre* cadre, bool isActive) {
    auto it = std::find(f_.cells.begin(), f_.cells.end(), cadre);
    if (it != f_.cells.end() && *it) (*it)->game_object().set_active(isActive);
}

// ---------------------------------------------------------------- input

bool DragMerge::takes_input() const {
    if (!f_.run) return false;
    const ModeHud* hud = ModeHud::get();
    // With no HUD to ask, the mode's rule decides: a mode that needs one refuses input until it
    // exists.
    if (!hud) return !rules_.needs_hud;
    if (hud->isStartedFight()) return false;
    return !engine::EventSystem::pointer_captured_by_ui();  // a press on a button is not the board's
}

void DragMerge::update() {
    // A drag the closing gate cut off (a panel, the offline notice) goes home; a later press must not carry on.
    if (f_.can_move && !f_.run) cancel_drag();
    // This test must follow the cancel above: with run false it returns, and a cut-off drag would
    // never be sent home.
    if (!takes_input()) return;
    const engine::Input& in = engine::input();
    // A press and a release seen in the same frame are handled in this order, so pick() has set up
    // the drag before drop() ends it.
    if (in.pointer_pressed()) pick();
    if (in.pointer_held()) {
        choose_target();
        follow();
    }
    if (in.pointer_released()) drop();
}

// The layer mask chooses what the finger's ray can meet: cells for picking and targeting, the
// ground for carrying.
std::optional<engine::RaycastHit> DragMerge::cast(std::uint32_t layer_mask) const {
    if (!f_.cam) return std::nullopt;
    return engine::Physics::raycast(f_.cam->screen_point_to_ray(engine::input().pointer_position()),
                                    engine::Physics::infinity, layer_mask);
}

void DragMerge::pick() {
    const auto hit = cast(f_.cell_layer);
    Cadre* cell = hit ? hit->game_object->get_component<Cadre>() : nullptr;
    if (!cell || !cell->HasCreature()) return;  // an empty cell starts no drag
    with_family(cell->has_din ? CharacterType::Monster : CharacterType::Warrior, [&](auto family) {
        using Family = decltype(family);
        f_.type_move = Family::name;
        f_.character = cell->*Family::holder;
    });
    f_.can_move = true;
    f_.clicked = cell;
    // choose_target() refuses an occupied cell that cannot merge unless it is active, so this mark
    // lets the source be the first target even for a top-level creature.
    cell->set_active_true();
    play_sound("pick");
}

void DragMerge::cancel_drag() {
    Cadre* from = f_.clicked.get();
    if (from && from->HasCreature()) {
        with_family(from->has_din ? CharacterType::Monster : CharacterType::Warrior,
                    [&](auto family) { put_home<decltype(family)>(*from); });
    }
    for (Cadre* cell : {f_.current.get(), from}) {
        if (!cell) continue;
        cell->hide_color_cadre();
        cell->set_active_false();
    }
    forget_drag();
}

// type_move keeps its old value, since pick() writes it again before the next drag.
void DragMerge::forget_drag() {
    f_.previous.reset();
    f_.current.reset();
    f_.clicked.reset();
    f_.character.reset();
    f_.can_move = false;
}

// The family check matters because a cell's level in the family it does not hold can be 0. With a
// level-2 warrior dragged over a level-5 one, both monster levels may be 0 and would match. A
// top-level pair is refused, as there is no level above it.
template <class Family>
bool DragMerge::takes_merge(const Cadre& target, const Cadre& from) const {
    return f_.type_move == Family::name && Family::level(target) == Family::level(from) &&
           Family::level(target) < Family::top;
}

void DragMerge::choose_target() {
    const auto hit = cast(f_.cell_layer);
    // A ray that misses the cells keeps the last target, so a finger that slips off the board
    // still drops there.
    if (!hit || !f_.can_move) return;
    Cadre* h = hit->game_object->get_component<Cadre>();
    Cadre* c = f_.clicked.get();
    if (!h || !c) return;
    if (h->HasCreature() && !h->active && !takes_merge<MonsterFamily>(*h, *c) && !takes_merge<WarriorFamily>(*h, *c))
        return;  // refused: the previous target stays
    f_.current = h;
    h->color_cadre();
    Cadre* previous = f_.previous.get();
    if (!previous) {
        f_.previous = h;
    } else if (previous != h) {
        // Reached only when the target changes, so a finger resting on one cell does not vibrate
        // every frame.
        if (ModeHud* hud = ModeHud::get()) hud->_vibrate();
        h->set_active_true();
        previous->set_active_false();
        previous->hide_color_cadre();
        f_.previous = h;
    }
}

void DragMerge::follow() {
    const auto hit = cast(f_.ground_layer);
    if (!hit || !f_.can_move || !f_.character) return;
    glm::vec3 at = hit->point;
    // Only x and z follow the finger; the fixed height carries the creature level above the board.
    at.y = BoardLayout::DragHeight;
    f_.character->transform.set_position(at);
}

void DragMerge::drop() {
    Cadre* c = f_.clicked.get();
    GameManager* profile = GameManager::instance.get();
    // The target is not considered yet, so letting go of a held creature counts as the first move
    // even if it ends back home or over the bin.
    if (rules_.counts_first_move && c && c->HasCreature() && profile && !profile->HasMoved()) {
        profile->HasMoved(true);
        if (ModeHud* hud = ModeHud::get()) hud->DoneMoveTutorial();
    }
    Cadre* t = f_.current.get();
    // The bin is tested before the target because the last cell stays the target after the finger
    // leaves it, and would otherwise take the creature.
    if (c && c->HasCreature() && rules_.over_bin && rules_.over_bin(engine::input().pointer_position())) {
        drop_on_bin(*c);
        return;
    }
    if (!t || !c) {
        f_.can_move = false;
        return;
    }
    t->hide_color_cadre();
    with_family(family_named(f_.type_move).value_or(CharacterType::Warrior),
                [&](auto family) { drop_on<decltype(family)>(*c, *t); });
    t->set_active_false();
    // A merge may only have started by now; its callback holds its own handles to both cells, so
    // the drag can be forgotten.
    forget_drag();
}

// Let go over the bin: the creature goes home first (the bin may ask before it takes it).
void DragMerge::drop_on_bin(Cadre& from) {
    for (Cadre* cell : {f_.current.get(), &from}) {
        if (!cell) continue;
        cell->hide_color_cadre();
        cell->set_active_false();
    }
    with_family(from.has_din ? CharacterType::Monster : CharacterType::Warrior,
                [&](auto family) { put_home<decltype(family)>(from); });
    // The drag is cleared before the bin's handler runs, so the handler can call remove() on this
    // cell with no drag pointing at it.
    forget_drag();
    if (rules_.drop_in_bin) rules_.drop_in_bin(from);
}

void DragMerge::remove(Cadre& cell) {
    if (!cell.HasCreature()) return;
    with_family(cell.has_din ? CharacterType::Monster : CharacterType::Warrior, [&](auto family) {
        using Family = decltype(family);
        cell.*Family::has = false;
        if (Players* players = Players::Instance.get()) std::invoke(Family::leave, *players, Family::creature(cell));
        put_home<Family>(cell);
        std::invoke(Family::hide_all, cell);
        Family::set_level(cell, 0);
    });
    get_to_list_empty_cadres(&cell);
    save();
}

template <class Family>
void DragMerge::drop_on(Cadre& from, Cadre& to) {
    // The source is excluded because it matches its own level and would merge with itself.
    if (&to != &from && (to.*Family::has) && Family::level(to) == Family::level(from) && Family::level(to) < Family::top) {
        merge<Family>(from, to);
        return;
    }
    // Any other drop sets the creature down: in an empty cell, or back where it came from
    // (its own cell, or a cell that cannot take it).
    play_sound("place");
    if (&to != &from && !to.HasCreature())
        move<Family>(from, to);
    else
        put_home<Family>(from);
}

// No creature object changes cell: the source hides its own and the target shows its own of the
// same level. The roster therefore has to exchange one object for the other, and the source's
// level is read before it is cleared.
template <class Family>
void DragMerge::move(Cadre& from, Cadre& to) {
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
    save();
}

// Two level-3 creatures leave the roster and one of level 4 joins it when the upgrade completes.
// Until then the source is empty but not listed as such, so place() cannot fill it during the
// close-up.
template <class Family>
void DragMerge::merge(Cadre& from, Cadre& to) {
    from.*Family::has = false;
    if (Players* players = Players::Instance.get()) {
        std::invoke(Family::leave, *players, Family::creature(from));
        std::invoke(Family::leave, *players, Family::creature(to));
    }
    put_home<Family>(from);
    std::invoke(Family::hide_all, from);
    play_sound("merge");
    f_.run = false;  // input stops until the new creature stands
    // The callback may run many frames later, so it holds handles that can be tested instead of
    // references to cells that may be gone.
    const engine::Handle<engine::Behaviour> owner = &owner_;
    const engine::Handle<Cadre> source = &from, target = &to;
    std::invoke(Family::upgrade, to, Family::level(to), [this, owner, source, target] {
        if (!owner) return;  // the board is gone, and this hand with it
        f_.run = true;
        get_to_list_empty_cadres(source.get());
        if (Players* players = Players::Instance.get(); players && target)
            std::invoke(Family::join, *players, Family::creature(*target));
        if (source) Family::set_level(*source, 0);
        // Counted with the board's save, in one frame: a game quit during the close-up redoes the merge
        // from the stored board and must not count it twice.
        if (rules_.record_merge) rules_.record_merge();
        save();
    });
}

void DragMerge::save() const {
    if (rules_.save) rules_.save();
}
