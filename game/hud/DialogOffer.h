#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The offer after every third loss on a hard level: one strong creature of the level's
// family, with its damage and health, for gems. Buying places it on the board and
// restarts the level; closing it (through the HUD) shows the lose screen.
class DialogOffer : public engine::Behaviour {
public:
    // Wired by the scene. One picture child per offer position; each container's parent
    // is its family's page.
    engine::Handle<engine::GameObject> list_monster, list_warrior;
    // Damage and health shown per offer position, and the gem price per position.
    std::vector<int> list_damge_monster, list_health_monster, list_damge_warrior, list_health_warrior;
    std::vector<int> list_price;
    engine::Handle<engine::Text> damge, health, price;
    // The player's gems, beside the price they are asked to pay; red while short of it.
    engine::Handle<engine::Text> gemBalance;
    engine::Handle<engine::Button> buyBtn;

    int priceNum = 0;
    bool isMonster = true;

    // Fills the dialog for offer position `level` of the family's hard-level table.
    void ShowDialog(int level, bool isMonster);
    // Pays, places the creature in the board's first empty cell and restarts the level;
    // with too few gems or a full board nothing happens.
    void Buy();
};
