#pragma once
#include "game/battle/Players.h"
#include "game/core/ModeHud.h"

// Whether the creatures are fighting: the fight button has been pressed and no side has
// lost yet. The battle's speed and its creature count belong to this stretch only.
inline bool fight_in_progress() {
    const ModeHud* hud = ModeHud::get();
    const Players* players = Players::Instance.get();
    return hud && hud->isStartedFight() && !(players && players->battle_ended);
}
