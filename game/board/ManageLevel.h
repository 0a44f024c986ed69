#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/Monster.h"
#include "game/battle/Warrior.h"

// Sits in a level's template with the template's enemy creatures and gives them to
// the enemy side when the template starts.
class ManageLevel : public engine::Behaviour {
public:
    std::vector<engine::Handle<Monster>> list_monster;
    std::vector<engine::Handle<Warrior>> list_warrior;

    void Start() override { add_to_lists_enemies(); }
    // An empty list leaves that roster of the enemy side as it was.
    void add_to_lists_enemies();
};
