#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/CreatureTypes.h"

// The reveal of a creature level the player never had: the creature shown large, its
// damage and health, and gems to claim. The monster and warrior panels differ only in
// their family and in the warrior's frame; both are this one panel.
class NewCharacterPanel : public engine::Behaviour {
public:
    // Wired by the scene.
    std::vector<engine::Handle<engine::GameObject>> showcase;  // entry k shows level k + 2 (level 1 is never new)
    engine::Handle<engine::Text> textDamge;
    engine::Handle<engine::Text> textHealth;
    engine::Handle<engine::Text> textGemClaim;
    engine::Handle<engine::RectTransform> btnClaim;  // the gems fly from here

    int countGemReward = 0;

    // Takes the gems, restarts the board and closes; after the very first unlock the summon button comes in.
    void OnClickClaim();

    // 999 -> "999", 1500 -> "1.0K", 2500000 -> "2.0M": thousands or millions, cut, always ".0".
    static std::string StatText(int value);

protected:
    explicit NewCharacterPanel(CharacterType family) : family_(family) {}
    // Fills the panel for the family's highest level, which has just been unlocked, and logs the unlock.
    void show_unlock();
    // The warrior panel's frame or light for the shown entry.
    virtual void decorate(std::size_t /*entry*/) {}

private:
    CharacterType family_;
};
