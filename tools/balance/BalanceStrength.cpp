/*
 * Adds up damage per second and health over an army separately, then multiplies the two sums. The
 * line-up and ceiling figures only build a creature list and go through that same sum, which keeps
 * them comparable.
 */
#include "tools/balance/BalanceStrength.h"

#include <algorithm>

double BalanceStrength::of(const std::vector<Creature>& army) const {
    double dps = 0, health = 0;
    for (const Creature& c : army) {
        if (c.family == CharacterType::Monster) {
            const MonsterStats& s = content_.monsters.at(c.level - 1);
            // The 0.05 floor keeps a zero interval from dividing by zero: damage 10 then counts as
            // 200.
            dps += s.damage / std::max(0.05, double{s.time_between_hit});
            health += s.health;
        } else {
            const WarriorStats& s = content_.warriors.at(c.level - 1);
            dps += s.damage / std::max(0.05, double{s.shot_interval});
            health += s.health;
        }
    }
    return dps * health;
}

double BalanceStrength::of(const LevelLineUp& line_up) const {
    std::vector<Creature> army;
    for (const EnemyPlacement& e : line_up.enemies) army.push_back({e.family, e.level});
    return of(army);
}

double BalanceStrength::ceiling(CharacterType family, int cells) const {
    const int top = static_cast<int>(family == CharacterType::Monster ? content_.monsters.size() : content_.warriors.size());
    std::vector<Creature> army;
    // Stops at the table's top level: 15 cells with 10 levels give 10 down to 1.
    for (int level = std::min(top, cells); level > 0; --level) army.push_back({family, level});
    return of(army);
}
