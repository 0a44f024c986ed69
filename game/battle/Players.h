#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/Monster.h"
#include "game/battle/Roster.h"
#include "game/battle/Warrior.h"

// The player's side: the creatures shown on the board, in the order they arrived.
// The board adds, replaces and removes entries; in battle the dead leave it, and the
// side tells when none is left.
class Players : public engine::Behaviour {
public:
    static inline engine::Handle<Players> Instance;

    std::vector<engine::Handle<Monster>> list_active_monsters;
    std::vector<engine::Handle<Warrior>> list_active_warriors;
    // Set on both sides by the first defeat check that ends the battle: a gate reopened later
    // (a panel closing over the result) must not end it again.
    bool battle_ended = false;

    void Awake() override;
    void OnDestroy() override;

    Monster* get_active_monster() const { return roster::random_entry(list_active_monsters); }
    Warrior* get_active_warrior() const { return roster::random_entry(list_active_warriors); }
    engine::GameObject* random_target() const { return roster::random_target(*this); }

    void add_to_list_active_monster(Monster* mns);
    void add_to_list_active_warrior(Warrior* war);
    // The first matching entry goes; a merge is no death, so nothing checks for the end of a battle.
    void remove_from_list_monster(Monster* mns);
    void remove_from_list_warrior(Warrior* war);
    // A creature that moved to another cell takes its predecessor's place in the order.
    void change_monster(Monster* mns_from, Monster* mns_to);
    void change_warrior(Warrior* war_from, Warrior* war_to);

    // A death in battle: the first matching entry goes, then the defeat check runs.
    void remove_from_active_monsters(Monster* mons);
    void remove_from_active_warriors(Warrior* war);

    // The fight button: every player monster rushes one enemy (a monster if any), every
    // player warrior starts shooting.
    void choose_enemy_for_fight_start();
    // With no player creature left and the battle still running, the battle ends in a loss.
    void check_if_all_players_died();
    void stop_all_players();
    void win_animation();

private:
    void report_loss();
    // The remote switch for the hard-level offer; "yes" until the remote configuration has a value.
    static std::string dialog_offer_setting();
};
