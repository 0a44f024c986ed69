#pragma once
#include <filesystem>
#include <vector>

// Prices of the summon shop (data/shop.json).
struct ShopContent {
    // Gems for the card at each position (position 0 = level 1), one list for both families.
    std::vector<int> listPrice;

    // Throws ContentError naming the file, the entry and the problem.
    static ShopContent read(const std::filesystem::path& path);
};
