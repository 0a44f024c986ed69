/*
 * Passes coin and price requests to the current run's manager, looked up on every call.
 */
#include "game/challenge/ChallengeCoinWallet.h"

#include "game/challenge/ChallengeModeManager.h"

int ChallengeCoinWallet::coins() const {
    const ChallengeModeManager* run = ChallengeModeManager::Instance.get();
    return run ? run->CurCoin : 0;
}

void ChallengeCoinWallet::pay(int amount) {
    // Goes through SetCurCoin so that the payment counts as spending: paying 4 from 10 leaves 6
    // and adds 4 to the daily counter.
    if (ChallengeModeManager* run = ChallengeModeManager::Instance.get()) run->SetCurCoin(run->CurCoin - amount);
}

int ChallengeCoinWallet::price(CharacterType family) const {
    const ChallengeModeManager* run = ChallengeModeManager::Instance.get();
    return run ? run->PriceOf(family) : 0;
}

void ChallengeCoinWallet::raise_price(CharacterType family) {
    if (ChallengeModeManager* run = ChallengeModeManager::Instance.get()) run->UpdateCoinNeedToUpgradeFor(family);
}
