/*
 * Keeps one stored coin total per creature family and splits it by worth in level-1 creatures.
 * Purchases raise it through add and take_share cuts out a leaving creature's part.
 * estimate_if_missing has to run before either of them, since their first write creates the key it
 * looks for.
 */
#include "game/hud/PaidCoins.h"

#include <algorithm>
#include <cstdint>

#include "game/board/BoardLayout.h"
#include "game/core/Balance.h"
#include "game/core/GameManager.h"
#include "game/core/PrefManager.h"
#include "game/hud/CoinWallet.h"

namespace {

const char* key_of(CharacterType family) {
    return family == CharacterType::Monster ? "paid_coin_monster" : "paid_coin_warrior";
}

}  // namespace

// The clamp holds the shift between 0 and 19: level 3 gives 4, level 0 gives 1, and levels above
// 20 stay at 524288.
int PaidCoins::worth(int level) { return 1 << std::clamp(level - 1, 0, 19); }

int PaidCoins::of(CharacterType family) { return std::max(0, PrefManager::GetInt(key_of(family))); }

void PaidCoins::add(CharacterType family, int coins) {
    PrefManager::SetInt(key_of(family), Balance::add(of(family), std::max(0, coins)));
}

int PaidCoins::share(int paid, int worth, int family_worth) {
    if (paid <= 0 || worth <= 0 || family_worth <= 0) return 0;
    // The product needs 64 bits. Paid 100, worth 3 of 8 gives 37, rounded down; a creature worth
    // the whole family takes everything, remainder included.
    const std::int64_t part = std::int64_t{paid} * std::min(worth, family_worth) / family_worth;
    return static_cast<int>(part);
}

int PaidCoins::take_share(CharacterType family, int worth, int family_worth) {
    const int paid = of(family);
    const int part = share(paid, worth, family_worth);
    PrefManager::SetInt(key_of(family), paid - part);
    return part;
}

void PaidCoins::estimate_if_missing(CharacterType family) {
    GameManager* profile = GameManager::instance.get();
    if (!profile || PrefManager::HasKey(key_of(family))) return;
    const bool monsters = family == CharacterType::Monster;
    std::int64_t saved_worth = 0;
    for (int slot = 0; slot < BoardLayout::Slots; ++slot)
        if (const int level = monsters ? profile->get_save_monster(slot) : profile->get_save_warrior(slot); level > 0)
            saved_worth += worth(level);
    // Prices start at 4 and rise by one step a purchase: n purchases cost 4 + step x (n - 1) / 2 on average.
    const int price = monsters ? profile->get_actual_coin_monster() : profile->get_actual_coin_warrior();
    const std::int64_t bought = std::max(0, price - 4) / CoinWallet::PriceStep;
    const std::int64_t average = 4 + CoinWallet::PriceStep * std::max<std::int64_t>(bought - 1, 0) / 2;
    // Were the step 2, a price of 10 would mean 3 purchases averaging 6 coins: 18, or 12 if the
    // saved creatures are worth only 2.
    const std::int64_t estimate = std::min(saved_worth, bought) * average;
    PrefManager::SetInt(key_of(family), static_cast<int>(std::min<std::int64_t>(estimate, Balance::Top)));
}
