#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/board/CreatureTypes.h"

// One challenge run's economy: the challenge coins the player spends inside the run,
// the rising creature prices and the prize in main coins a win pays. A fresh manager
// comes with every load of the challenge scene, so a retry starts again from nothing.
// The completion flags live in the profile and are read without a manager.
class ChallengeModeManager : public engine::Behaviour {
public:
    static inline engine::Handle<ChallengeModeManager> Instance;
    // What lives for one run (ProcessState::Reset starts it again).
    struct RunState {
        // A won challenge's prize waits to be shown in the main scene; memory only.
        bool HasPrize = false;
    };
    static RunState run;  // defined below the class: its starting values need the class complete
    static inline bool& HasPrize = run.HasPrize;
    static constexpr int CoinStepWhenUpgrade = 128;

    static bool IsCompletedChallengeAt(int level);
    static void CompleteChallengeAt(int level);
    // The first challenge level, in table order, not yet completed; -1 when all are.
    static int GetMinLevelWithoutCompletedChallenge();

    void Awake() override;
    void OnDestroy() override;

    bool IsEnoughCoinToUpgrade(CharacterType characterType) const;
    void UpdateCoinNeedToUpgradeFor(CharacterType characterType);
    // A lower balance counts the difference as coins spent ("spend_coins").
    void SetCurCoin(int coin);
    void SetRewardCoin(int coin) { RewardCoin = coin; }
    int PriceOf(CharacterType characterType) const;

    int CoinNeededToUpgradeMonster = 4;
    int CoinNeededToUpgradeWarrior = 4;
    int CurCoin = 0;     // setting it directly counts no spending
    int RewardCoin = 0;  // main coins a win pays, set by the coin wheel
};

inline ChallengeModeManager::RunState ChallengeModeManager::run;
