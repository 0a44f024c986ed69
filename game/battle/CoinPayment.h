#pragma once
#include "engine/core/GameObject.h"
#include "game/battle/FloatingText.h"

// What a hit by one of the player's creatures or projectiles earns in main mode: a coin
// text over the creature that was hit (above its own bar), the coins through the HUD, and
// the currency event. Challenge battles pay nothing.
class CoinPayment {
public:
    static constexpr float TextLifetime = 1.0f;  // seconds

    static void pay(engine::GameObject& hit, const FloatingText& striker, int hit_coin);
};
