/*
 * Passes the profile's monster count to CardList; without a profile no card changes.
 */
#include "game/collection/CardMonster.h"

#include "game/collection/CardList.h"
#include "game/core/GameManager.h"

void CardMonster::unlock_active_monsters() {
    if (GameManager* profile = GameManager::instance.get()) CardList::unlock(list_monster_cards, profile->get_count_active_monster());
}
