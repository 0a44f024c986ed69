#pragma once
#include <functional>

#include "game/battle/Enemies.h"
#include "game/battle/HealthBar.h"
#include "game/battle/Players.h"
#include "game/core/CreatureFamily.h"
#include "game/core/SoundManager.h"

// A creature killed in battle leaves its side's roster, and the fall is heard; an enemy's
// death also counts for the daily tasks. Leaving runs the side's defeat check, so the
// last death ends the battle before the creature falls.
template <class Family>
void leave_side_fallen(typename Family::Creature& creature) {
    play_sound("fall");
    if (creature.is_enemy) HealthBar::CountEnemyKill();
    BattleSide* side = creature.is_enemy ? static_cast<BattleSide*>(Enemies::Instance.get()) : Players::Instance.get();
    if (side) std::invoke(Family::fall, *side, &creature);
}
