#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/Monster.h"
#include "game/battle/Warrior.h"
#include "game/core/GameRandom.h"

// What both sides do with their rosters of living creatures. The sides are twins that
// differ only in whom they face, so their shared steps are written once here.
namespace roster {

// A uniformly random entry, or none when the roster is empty. Targets are chosen this way.
template <class T>
T* random_entry(const std::vector<engine::Handle<T>>& list) {
    if (list.empty()) return nullptr;
    return list[GameRandom::Index(list.size())].get();
}

template <class T>
void remove_first(std::vector<engine::Handle<T>>& list, T* entry) {
    if (!entry) return;  // an empty handle must not match an entry whose creature is gone
    auto it = std::find(list.begin(), list.end(), entry);
    if (it != list.end()) list.erase(it);
}

template <class T>
void replace_first(std::vector<engine::Handle<T>>& list, T* from, T* to) {
    if (!from) return;
    auto it = std::find(list.begin(), list.end(), from);
    if (it != list.end()) *it = to;
}

// The creature of a side that the other side goes for: a random living monster while
// there is one, else a random living warrior, else none.
template <class Side>
engine::GameObject* random_target(const Side& side) {
    if (Monster* m = side.get_active_monster()) return &m->game_object();
    if (Warrior* w = side.get_active_warrior()) return &w->game_object();
    return nullptr;
}

template <class Side>
bool all_died(const Side& side) {
    return side.list_active_monsters.empty() && side.list_active_warriors.empty();
}

// The start of a battle for one side: one opposing monster and one opposing warrior are
// drawn once, every monster of the side runs at the monster (else the warrior), and every
// warrior of the side starts its "hit" pose, whose events shoot.
template <class Side, class Opponents>
void send_to_fight(Side& side, const Opponents& opponents) {
    Monster* m = opponents.get_active_monster();
    Warrior* w = opponents.get_active_warrior();
    engine::GameObject* first = m ? &m->game_object() : w ? &w->game_object() : nullptr;
    for (auto& mons : side.list_active_monsters) {
        if (!mons) continue;
        if (mons->agent) mons->agent->set_enabled(true);
        if (first) mons->set_destination(first);
    }
    for (auto& war : side.list_active_warriors)
        if (war) war->animate_warrior("hit");
}

template <class Side>
void stop(Side& side) {
    for (auto& mons : side.list_active_monsters)
        if (mons && mons->agent) mons->agent->set_enabled(false);
}

template <class Side>
void win_animation(Side& side) {
    for (auto& mons : side.list_active_monsters)
        if (mons) mons->animate_monster("win");
    for (auto& war : side.list_active_warriors)
        if (war) war->animate_warrior("win");
}

}  // namespace roster
