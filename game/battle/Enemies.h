#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/Monster.h"
#include "game/battle/Players.h"
#include "game/battle/Warrior.h"

// The enemy side: the creatures of the current level, handed over by the level's
// ManageLevel when it starts.
class Enemies : public engine::Behaviour {
public:
    static inline engine::Handle<Enemies> Instance;

    std::vector<engine::Handle<Monster>> list_active_monsters;
    std::vector<engine::Handle<Warrior>> list_active_warriors;

    void Awake() override;
    void OnDestroy() override;

    Monster* get_active_monster() const { return random_roster_entry(list_active_monsters); }
    Warrior* get_active_warrior() const { return random_roster_entry(list_active_warriors); }
};
