/*
 * Replaces the enemy side's rosters with this level's creatures, and does nothing when no Enemies
 * instance exists.
 */
#include "game/board/ManageLevel.h"

#include "game/battle/Enemies.h"

void ManageLevel::add_to_lists_enemies() {
    Enemies* enemies = Enemies::Instance.get();
    if (!enemies) return;
    if (!list_monster.empty()) enemies->list_active_monsters = list_monster;
    if (!list_warrior.empty()) enemies->list_active_warriors = list_warrior;
}
