#pragma once

// What one level (one life of the main scene) took in and paid out; the level-end
// report reads it. Every value starts at 0 when the scene loads.
struct LevelLedger {
    int firstCoin = 0;  // the coin balance at start-up, after the challenge prize
    int firstGem = 0;
    int coinSpendInLevel = 0;  // coins paid for creatures
    int totalCoinInLevel = 0;  // battle hits and every coin reward that landed
    int totalCoinInLevelWithoutReward = 0;  // battle hits only
    int totalGemAdditionInLevel = 0;
    int totalGemSpendInLevel = 0;
    int charactersBoughtCount = 0;  // creatures placed by buying, with coins or for an advertisement
    int mergeActionCount = 0;
};
