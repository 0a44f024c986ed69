#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// What the monster and warrior parts of the card panel share: a family's cards in level
// order, each with its picture (child 0) and, as its second child, the lock cover.
namespace CardList {

// Uncovers the cards of levels 2 to `highest` (level 1's card is shown as built); never
// covers one again.
void unlock(const std::vector<engine::Handle<engine::GameObject>>& cards, int highest);

}  // namespace CardList
