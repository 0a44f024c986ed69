#pragma once
#include <filesystem>
#include <vector>

// Prices of the hard-level offer (data/offers.json).
struct OfferContent {
    // Gems for the offer at each position of a hard-level table, shared by both families:
    // as many as the longer table has levels.
    std::vector<int> list_price;

    // Throws ContentError naming the file, the entry and the problem.
    static OfferContent read(const std::filesystem::path& path);
};
