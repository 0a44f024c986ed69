#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The monster part of the card panel: uncovers the cards of every monster level reached so far.
class CardMonster : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> list_monster_cards;  // position 0 = level 1

    void OnEnable() override { unlock_active_monsters(); }
    void unlock_active_monsters();
};
