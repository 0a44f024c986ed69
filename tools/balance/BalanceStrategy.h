#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/CreatureTypes.h"

// How a simulated player plays: which families they buy, whether they watch rewarded
// ads, and whether they use the rest of the economy (treasure box, hot rewards, daily
// tasks and cup chests, the gem shop, the hard-level offer, the summon shop).
struct BalanceStrategy {
    std::string name;
    std::optional<CharacterType> only_family;  // empty: both families, the cheaper first
    bool watches_ads = false;                  // result-screen claims and ad purchases when short of coins
    bool uses_economy = false;                 // everything around the board as well

    // The strategies the tool knows, in report order.
    static const std::vector<BalanceStrategy>& all();
    static std::optional<BalanceStrategy> named(std::string_view name);
    std::string summary() const;
};
