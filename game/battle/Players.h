#pragma once
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/Monster.h"
#include "game/battle/Warrior.h"

// A uniformly random living entry of a side's roster, or none when it is empty.
// Both sides choose their targets this way.
template <class T>
T* random_roster_entry(const std::vector<engine::Handle<T>>& roster) {
    if (roster.empty()) return nullptr;
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, roster.size() - 1);
    return roster[pick(generator)].get();
}

// The player's side: the creatures shown on the board, in the order they arrived.
// The board adds, replaces and removes entries; the battle removes the dead.
class Players : public engine::Behaviour {
public:
    static inline engine::Handle<Players> Instance;

    std::vector<engine::Handle<Monster>> list_active_monsters;
    std::vector<engine::Handle<Warrior>> list_active_warriors;

    void Awake() override;
    void OnDestroy() override;

    Monster* get_active_monster() const { return random_roster_entry(list_active_monsters); }
    Warrior* get_active_warrior() const { return random_roster_entry(list_active_warriors); }

    void add_to_list_active_monster(Monster* mns);
    void add_to_list_active_warrior(Warrior* war);
    // The first matching entry goes; a merge is no death, so nothing checks for the end of a battle.
    void remove_from_list_monster(Monster* mns);
    void remove_from_list_warrior(Warrior* war);
    // A creature that moved to another cell takes its predecessor's place in the order.
    void change_monster(Monster* mns_from, Monster* mns_to);
    void change_warrior(Warrior* war_from, Warrior* war_to);
};
