#include "game/hud/MainCoinWallet.h"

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
    return family == CharacterType::Monster ? profile->get_actual_coin_monster() : profile->get_actual_coin_warrior();
}

void MainCoinWallet::raise_price(CharacterType family) {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    const int raised = price(family) + PriceStep;
    if (family == CharacterType::Monster)
        profile->set_actual_coin_monster(raised);
    else
        profile->set_actual_coin_warrior(raised);
}
