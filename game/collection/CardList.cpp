/*
 * Swaps lock covers for pictures on the reached cards.
 */
#include "game/collection/CardList.h"

#include <algorithm>

void CardList::unlock(const std::vector<engine::Handle<engine::GameObject>>& cards, int highest) {
    // Keeps the loop inside the list when the count exceeds the cards or is negative.
    const int n = std::clamp(highest, 0, static_cast<int>(cards.size()));
    for (int i = 1; i < n; ++i) {
        engine::GameObject* card = cards[i].get();
        if (!card || card->children().size() < 2) continue;
        card->children()[0]->set_active(true);
        card->children()[1]->set_active(false);
    }
}
