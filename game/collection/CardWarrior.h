#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The warrior part of the card panel: uncovers the cards of every warrior level reached so far.
class CardWarrior : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> list_warrior_cards;  // position 0 = level 1

    void OnEnable() override { unlock_active_warrior(); }
    void unlock_active_warrior();
};
