#pragma once
#include "game/hud/CoinWallet.h"

// The player's main coins and the main-mode prices, all in the profile. Without a
// profile the balance is 0 and nothing is paid or priced.
class MainCoinWallet : public CoinWallet {
public:
    int coins() const override;
    void pay(int amount) override;
    int price(CharacterType family) const override;
    void raise_price(CharacterType family) override;
};
