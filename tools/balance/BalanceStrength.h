#pragma once
#include <vector>

#include "game/content/GameContent.h"

// One figure for how strong an army is, from the stats the battle uses: its total damage
// per second times its total health (Lanchester's square law: doubling both the numbers
// and the quality of an army makes it four times as strong). The same figure serves the
// player's board and a level's line-up, so the two can be set against each other.
class BalanceStrength {
public:
    struct Creature {
        CharacterType family;
        int level;
    };
    explicit BalanceStrength(const GameContent& content) : content_(content) {}
    double of(const std::vector<Creature>& army) const;
    double of(const LevelLineUp& line_up) const;
    // The strongest army one family can build on `cells` cells: a staircase from level `cells`
    // down to 1. Building level k takes k cells at once (levels k - 1 down to 1 and a second
    // level 1), so no higher level is ever reached.
    double ceiling(CharacterType family, int cells) const;

private:
    const GameContent& content_;
};
