#pragma once
#include "engine/core/Handle.h"
#include "game/battle/BattleSide.h"

// The enemy side: the creatures of the current level, handed over by the level's
// ManageLevel when it starts. In battle the dead leave it, and the side tells when
// none is left.
class Enemies : public BattleSide {
public:
    static inline engine::Handle<Enemies> Instance;

    void Awake() override;
    void OnDestroy() override;

    // The fight button, after the player side: every enemy monster rushes one player
    // creature (a monster if any), every enemy warrior starts shooting.
    void choose_player_for_fight_start();
    // With no enemy left and the battle still running, the battle ends in a win.
    void check_if_all_enemies_died();
    void stop_all_enemies() { stop_monsters(); }

protected:
    void check_defeat() override { check_if_all_enemies_died(); }
};
