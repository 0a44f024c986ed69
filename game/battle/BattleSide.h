#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/Monster.h"
#include "game/battle/Roster.h"
#include "game/battle/Warrior.h"

// One side of a battle: its rosters of living creatures. The player side and the enemy side
// are twins that differ only in whom they face and what their defeat means, so what they
// share is written once here.
class BattleSide : public engine::Behaviour {
public:
    std::vector<engine::Handle<Monster>> list_active_monsters;
    std::vector<engine::Handle<Warrior>> list_active_warriors;
    // Set on both sides by the first defeat check that ends the battle: a gate reopened later
    // (a panel closing over the result) must not end it again.
    bool battle_ended = false;

    Monster* get_active_monster() const { return roster::random_entry(list_active_monsters); }
    Warrior* get_active_warrior() const { return roster::random_entry(list_active_warriors); }
    // The creature the other side goes for: a random living monster while there is one, else
    // a random living warrior, else none.
    engine::GameObject* random_target() const;
    bool all_died() const { return list_active_monsters.empty() && list_active_warriors.empty(); }

    // A death in battle: the first matching entry goes, then the defeat check runs.
    void remove_from_active_monsters(Monster* mons);
    void remove_from_active_warriors(Warrior* war);

    void win_animation();

protected:
    // The side's defeat check, run after each death.
    virtual void check_defeat() = 0;
    // The start of a battle for this side: one opposing monster and one opposing warrior are
    // drawn once, every monster runs at the monster (else the warrior), and every warrior
    // starts its "hit" pose, whose events shoot.
    void send_to_fight(const BattleSide& opponents);
    void stop_monsters();
    // With this side emptied and the battle still running, ends the battle once for both
    // sides: closes the run gate and stops both. False when there is nothing to end.
    bool end_battle_against(BattleSide* opponents);
};
