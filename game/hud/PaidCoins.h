#pragma once
#include "game/board/CreatureTypes.h"

// The main coins paid for each family's creatures on the main board, kept in the profile
// ("paid_coin_monster", "paid_coin_warrior"). A purchase adds its price; merges and moves
// change nothing, since a merged creature carries what its two halves cost. The bin pays
// back part of a creature's share of this, so a creature that came free (a rewarded ad, a
// hot reward, the hard-level offer, the summon shop) brings no coins of its own back.
class PaidCoins {
public:
    // A creature of level L is worth 2^(L-1) level-1 creatures: what buying it took.
    static int worth(int level);
    static int of(CharacterType family);
    static void add(CharacterType family, int coins);
    // The part of `paid` that a creature worth `worth` level-1 creatures holds, when the
    // family's creatures on the board are worth `family_worth` together.
    static int share(int paid, int worth, int family_worth);
    // Takes that share out of the family's paid coins (it leaves the board with the creature)
    // and returns it.
    static int take_share(CharacterType family, int worth, int family_worth);
    // A profile saved before these coins were kept: counts the family's saved creatures as bought,
    // as many as its price says were bought, at the average price of those purchases.
    static void estimate_if_missing(CharacterType family);
};
