#pragma once
#include "game/hud/NewCharacterPanel.h"

// The reveal panel of a new monster level.
class NewCharacterMonster : public NewCharacterPanel {
public:
    NewCharacterMonster() : NewCharacterPanel(CharacterType::Monster) {}
    std::vector<engine::Handle<engine::GameObject>>& list_monsters = showcase;
    void show_unlock_monster() { show_unlock(); }
};
