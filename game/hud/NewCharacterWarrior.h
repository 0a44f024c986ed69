#pragma once
#include "game/hud/NewCharacterPanel.h"

// The reveal panel of a new warrior level: the lower levels in a frame, the higher in a light.
class NewCharacterWarrior : public NewCharacterPanel {
public:
    // Entries 0 to 7 (levels 2 to 9) show the frame, the higher ones the light.
    static constexpr std::size_t LastFramedEntry = 7;

    NewCharacterWarrior() : NewCharacterPanel(CharacterType::Warrior) {}
    std::vector<engine::Handle<engine::GameObject>>& list_warriors = showcase;
    engine::Handle<engine::GameObject> frame;
    engine::Handle<engine::GameObject> lightObj;
    void show_unlock_warrior() { show_unlock(); }

protected:
    void decorate(std::size_t entry) override;
};
