/*
 * Holds the fixed table of player strategies, finds one by name and describes it in words. Each
 * family choice comes with and without ads, and the economy is used only by strategies that buy
 * both families.
 */
#include "tools/balance/BalanceStrategy.h"

// Built on the first call and kept, so the reference stays valid.
const std::vector<BalanceStrategy>& BalanceStrategy::all() {
    static const std::vector<BalanceStrategy> strategies{
        {"mixed", std::nullopt, false, false},
        {"mixed-ads", std::nullopt, true, false},
        {"monsters", CharacterType::Monster, false, false},
        {"monsters-ads", CharacterType::Monster, true, false},
        {"warriors", CharacterType::Warrior, false, false},
        {"warriors-ads", CharacterType::Warrior, true, false},
        {"economy", std::nullopt, false, true},
        {"economy-ads", std::nullopt, true, true},
    };
    return strategies;
}

// The match is exact, including case; an unknown name gives an empty optional.
std::optional<BalanceStrategy> BalanceStrategy::named(std::string_view name) {
    for (const BalanceStrategy& s : all())
        if (s.name == name) return s;
    return std::nullopt;
}

// The text goes into a markdown table cell, so it must not contain a vertical bar.
std::string BalanceStrategy::summary() const {
    std::string text = only_family ? (*only_family == CharacterType::Monster ? "monsters only" : "warriors only")
                                   : "both families, the cheaper first";
    text += watches_ads ? ", watches rewarded ads" : ", no ads";
    if (uses_economy)
        text += watches_ads ? ", the whole economy (multiplier, treasure, hot rewards, daily tasks and chests, gem shop, "
                              "offers, summon shop)"
                            : ", the economy without ads (daily tasks and chests, offers, summon shop)";
    return text;
}
