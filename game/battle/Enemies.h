#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/Monster.h"
#include "game/battle/Roster.h"
#include "game/battle/Warrior.h"

// The enemy side: the creatures of the current level, handed over by the level's
// ManageLevel when it starts. In battle the dead leave it, and the side tells when
// none is left.
class Enemies : public engine::Behaviour {
public:
    static inline engine::Handle<Enemies> Instance;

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

    // A death in battle: the first matching entry goes, then the defeat check runs.
    void remove_from_active_monsters(Monster* mons);
    void remove_from_active_warriors(Warrior* war);

    // The fight button, after the player side: every enemy monster rushes one player
    // creature (a monster if any), every enemy warrior starts shooting.
    void choose_player_for_fight_start();
    // With no enemy left and the battle still running, the battle ends in a win.
    void check_if_all_enemies_died();
    void stop_all_enemies();
    void win_animation();
};
