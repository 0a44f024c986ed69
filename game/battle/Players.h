#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "game/battle/BattleSide.h"

// The player's side: the creatures shown on the board, in the order they arrived.
// The board adds, replaces and removes entries; in battle the dead leave it, and the
// side tells when none is left.
class Players : public BattleSide {
public:
    static inline engine::Handle<Players> Instance;

    void Awake() override;
    void OnDestroy() override;

    void add_to_list_active_monster(Monster* mns);
    void add_to_list_active_warrior(Warrior* war);
    // The first matching entry goes; a merge is no death, so nothing checks for the end of a battle.
    void remove_from_list_monster(Monster* mns);
    void remove_from_list_warrior(Warrior* war);
    // A creature that moved to another cell takes its predecessor's place in the order.
    void change_monster(Monster* mns_from, Monster* mns_to);
    void change_warrior(Warrior* war_from, Warrior* war_to);

    // The fight button: every player monster rushes one enemy (a monster if any), every
    // player warrior starts shooting.
    void choose_enemy_for_fight_start();
    // With no player creature left and the battle still running, the battle ends in a loss.
    void check_if_all_players_died();
    void stop_all_players() { stop_monsters(); }

protected:
    void check_defeat() override { check_if_all_players_died(); }

private:
    void report_loss();
    // The remote switch for the hard-level offer; "yes" until the remote configuration has a value.
    static std::string dialog_offer_setting();
};
