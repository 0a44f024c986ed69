/*
 * Passes the profile's warrior count to CardList; without a profile no card changes.
 */
#include "game/collection/CardWarrior.h"

#include "game/collection/CardList.h"
#include "game/core/GameManager.h"

void CardWarrior::unlock_active_warrior() {
    if (GameManager* profile = GameManager::instance.get()) CardList::unlock(list_warrior_cards, profile->get_count_active_warrior());
}
