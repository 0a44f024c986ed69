#include "game/content/ShopContent.h"

#include <algorithm>

#include "game/content/ContentReader.h"
#include "game/core/Utility.h"

ShopContent ShopContent::read(const std::filesystem::path& path) {
    const ContentReader reader(path);
    ShopContent content;
    // Monsters go higher than warriors: the list covers every monster level.
    const int cards = std::max(Utility::MonstersCount, Utility::WarriorsCount);
    content.listPrice = reader.whole_list(reader.root(), "file", "listPrice", cards, 1, 1'000'000'000);
    return content;
}
