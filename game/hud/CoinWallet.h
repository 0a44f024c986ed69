#pragma once
#include "game/board/CreatureTypes.h"

// The coins a HUD buys creatures with, and each family's price in them: the profile's
// main coins, or a challenge run's own coins.
class CoinWallet {
public:
    // What one coin purchase adds to its family's price.
    static constexpr int PriceStep = 128;

    virtual ~CoinWallet() = default;
    virtual int coins() const = 0;
    // Takes `amount` out of the balance; the balance counts what was spent.
    virtual void pay(int amount) = 0;
    virtual int price(CharacterType family) const = 0;
    // The family's price after one coin purchase: PriceStep more, held within the 32-bit range.
    virtual void raise_price(CharacterType family) = 0;
};
