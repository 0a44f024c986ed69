#pragma once
#include "game/hud/CoinWallet.h"

// A challenge run's own coins and prices (ChallengeModeManager); the main coins are
// never touched. Without a run the balance is 0 and nothing is paid or priced.
class ChallengeCoinWallet : public CoinWallet {
public:
    int coins() const override;
    void pay(int amount) override;
    int price(CharacterType family) const override;
    void raise_price(CharacterType family) override;
};
