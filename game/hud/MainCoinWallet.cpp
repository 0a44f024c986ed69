/*
 * Keeps no balance or price of its own: each call reads or writes the profile directly. pay() does
 * not compare the amount with the balance, so the caller must check that first.
 */
#include "game/hud/MainCoinWallet.h"

#include "game/core/Balance.h"
#include "game/core/CreatureFamily.h"
#include "game/core/GameManager.h"

int MainCoinWallet::coins() const {
    GameManager* profile = GameManager::instance.get();
    return profile ? profile->getcoin() : 0;
}

void MainCoinWallet::pay(int amount) {
    if (GameManager* profile = GameManager::instance.get()) profile->setcoin(profile->getcoin() - amount);
}

int MainCoinWallet::price(CharacterType family) const {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return 0;
    return with_family(family, [profile](auto traits) { return (profile->*decltype(traits)::price)(); });
}

void MainCoinWallet::raise_price(CharacterType family) {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    // Only the given family's price rises, by PriceStep, and the new price is stored in the
    // profile for the next purchase.
    const int raised = Balance::add(price(family), PriceStep);
    with_family(family, [profile, raised](auto traits) { (profile->*decltype(traits)::set_price)(raised); });
}
