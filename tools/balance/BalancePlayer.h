#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "game/board/CreatureTypes.h"
#include "tools/balance/BalanceGame.h"
#include "tools/balance/BalanceStrategy.h"
#include "tools/balance/BalanceStrength.h"
#include "tools/balance/LevelRecord.h"

class SpinPrize;

// A simulated player: plays the real game from a fresh profile with one strategy, level
// after level, and writes down what every level took. Between battles it buys what the
// strategy buys, merges every pair it can, uses the bin when the board has locked up,
// fights, and leaves the result screen as the strategy does.
class BalancePlayer {
public:
    struct Limits {
        int levels = 150;               // play up to this level number
        int max_battles = 20000;        // the run stops after this many battles
        int max_attempts_per_level = 400;  // a level not won in this many attempts ends the run
    };

    BalancePlayer(BalanceStrategy strategy, std::uint64_t seed, Limits limits);
    std::vector<LevelRecord> play();

private:
    struct Attempt;
    // Stalled: still going at the battle cap. Refused: the game did not start the fight.
    enum class Result { Won, Lost, Stalled, Refused };

    void enter_game();
    void prepare(Attempt& attempt);
    Result fight(Attempt& attempt);
    void leave(Result result, Attempt& attempt);
    void wait_for_next_attempt(const void* previous_hud);
    // Waits until the board takes input again, closing the reveal panels that stop it.
    void settle();
    bool follow_tutorial(Attempt& attempt);
    bool merge_a_pair();
    std::optional<CharacterType> family_to_buy(bool ads) const;
    bool buy(Attempt& attempt);
    bool buy_with_ad(Attempt& attempt);
    bool take_hot_reward(Attempt& attempt);
    bool bin_weakest(Attempt& attempt);
    void claim_treasure(Attempt& attempt);
    void claim_daily_tasks(Attempt& attempt);
    void claim_free_gems(Attempt& attempt);
    bool summon(Attempt& attempt);
    void next_day_if_due();
    int coins() const;
    int price(CharacterType family) const;
    bool board_full() const;
    std::vector<BalanceStrength::Creature> board_army() const;
    void watch_ad_until(const std::function<bool()>& done);
    // The board that goes into the battle, and the balances once the result screen is left.
    void board_fought(LevelRecord& record) const;
    void balances_after(LevelRecord& record) const;

    BalanceStrategy strategy_;
    Limits limits_;
    BalanceGame game_;
    BalanceStrength strength_;
    std::mt19937_64 choices_;  // the player's own choices (when to stop the arrow), replayed by the seed
    std::optional<CharacterType> next_family_;  // the family a bin removal made room for
    int battles_ = 0;
    int battles_today_ = 0;
    int refusals_ = 0;  // fights refused in a row
};
