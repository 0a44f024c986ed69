/*
 * Loads the hard-level offer's prices, asking the reader for one whole number from 1 to
 * 1,000,000,000 per level of the longer family table.
 */
#include "game/content/OfferContent.h"

#include <algorithm>

#include "game/content/ContentReader.h"
#include "game/core/Utility.h"

OfferContent OfferContent::read(const std::filesystem::path& path) {
    const ContentReader reader(path);
    OfferContent content;
    const std::size_t offers = std::max(Utility::list_hard_level_monster.size(), Utility::list_hard_level_warrior.size());
    content.list_price = reader.whole_list(reader.root(), "file", "list_price", offers, 1, 1'000'000'000);
    return content;
}
