#include "game/hud/PaidCoins.h"

#include <algorithm>
#include <cstdint>

#include "game/core/Balance.h"
#include "game/core/PrefManager.h"

namespace {

const char* key_of(CharacterType family) {
    return family == CharacterType::Monster ? "paid_coin_monster" : "paid_coin_warrior";
}

}  // namespace

int PaidCoins::of(CharacterType family) { return std::max(0, PrefManager::GetInt(key_of(family))); }

void PaidCoins::add(CharacterType family, int coins) {
    PrefManager::SetInt(key_of(family), Balance::add(of(family), std::max(0, coins)));
}

int PaidCoins::share(int paid, int worth, int family_worth) {
    if (paid <= 0 || worth <= 0 || family_worth <= 0) return 0;
    const std::int64_t part = std::int64_t{paid} * std::min(worth, family_worth) / family_worth;
    return static_cast<int>(part);
}

int PaidCoins::take_share(CharacterType family, int worth, int family_worth) {
    const int paid = of(family);
    const int part = share(paid, worth, family_worth);
    PrefManager::SetInt(key_of(family), paid - part);
    return part;
}
