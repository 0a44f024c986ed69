#pragma once
#include <cstdint>

// What one simulated player went through on one level, from its first attempt to its win.
struct LevelRecord {
    int level = 0;             // the level number the player sees
    bool hard = false;         // one of the hard levels (the offer's table)
    bool won = false;          // false: the run stopped on it (battle cap, a stuck board)
    int attempts = 0;          // battles fought on it
    int battles_total = 0;     // battles fought since the fresh profile, this level's included
    std::int64_t hit_coins = 0;    // coins the battles' hits paid on it
    std::int64_t reward_coins = 0; // coins from everything else: claims, treasure, daily tasks, challenges
    std::int64_t treasure_coins = 0;  // of which the treasure box paid
    std::int64_t task_coins = 0;      // of which daily tasks paid (the rest: result-screen claims)
    std::int64_t refund_coins = 0; // coins the bin paid back
    std::int64_t spent_coins = 0;  // coins paid for creatures
    int coins_after = 0;           // the balance after the win
    int price_monster = 0;         // prices after the win
    int price_warrior = 0;
    int gems_after = 0;
    int bought = 0;           // creatures bought with coins
    int ad_creatures = 0;     // creatures placed for rewarded ads (buy faces and hot rewards)
    int ads_watched = 0;      // rewarded ads of every kind
    int binned = 0;           // creatures dropped into the bin
    int offers_bought = 0;    // hard-level offers bought with gems
    int summons_bought = 0;   // summon-shop cards bought with gems
    double board_strength = 0;  // the winning board (or the last one), see BalanceStrength
    double enemy_strength = 0;  // the level's line-up
    int top_monster = 0;        // the highest creature of each family on that board
    int top_warrior = 0;
    int board_creatures = 0;
};
