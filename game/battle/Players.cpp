#include "game/battle/Players.h"

#include <algorithm>

namespace {

template <class T>
void remove_first(std::vector<engine::Handle<T>>& roster, T* entry) {
    if (!entry) return;  // an empty handle must not match an entry whose creature is gone
    auto it = std::find(roster.begin(), roster.end(), entry);
    if (it != roster.end()) roster.erase(it);
}

template <class T>
void replace_first(std::vector<engine::Handle<T>>& roster, T* from, T* to) {
    if (!from) return;
    auto it = std::find(roster.begin(), roster.end(), from);
    if (it != roster.end()) *it = to;
}

}  // namespace

void Players::Awake() { Instance = this; }

void Players::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void Players::add_to_list_active_monster(Monster* mns) { list_active_monsters.emplace_back(mns); }
void Players::add_to_list_active_warrior(Warrior* war) { list_active_warriors.emplace_back(war); }
void Players::remove_from_list_monster(Monster* mns) { remove_first(list_active_monsters, mns); }
void Players::remove_from_list_warrior(Warrior* war) { remove_first(list_active_warriors, war); }
void Players::change_monster(Monster* mns_from, Monster* mns_to) { replace_first(list_active_monsters, mns_from, mns_to); }
void Players::change_warrior(Warrior* war_from, Warrior* war_to) { replace_first(list_active_warriors, war_from, war_to); }
