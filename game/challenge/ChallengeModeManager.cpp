/*
 * Keeps a challenge run's coins and creature prices, and stores which challenges are completed.
 * The completion flags are static and go through PrefManager, while balance and prices belong to
 * the instance and end with it.
 */
#include "game/challenge/ChallengeModeManager.h"

#include <fmt/format.h>

#include "game/challenge/ChallengeModeController.h"
#include "game/core/InstanceSlot.h"
#include "game/core/PrefManager.h"
#include "game/core/Utility.h"

namespace {
std::string completion_key(int level) {
    // Keyed by level number, not by position in the table, so level 13 ends in "_13".
    return fmt::format("{0}_{1}", PrefManager::KEY_HAS_COMPLETED_CHALLENGE_LEVEL, level);
}
}  // namespace

bool ChallengeModeManager::IsCompletedChallengeAt(int level) { return PrefManager::GetBool(completion_key(level), false); }

void ChallengeModeManager::CompleteChallengeAt(int level) { PrefManager::SetBool(completion_key(level), true); }

int ChallengeModeManager::GetMinLevelWithoutCompletedChallenge() {
    // With 6 and 13 completed, this returns 20.
    for (int level : ChallengeModeController::ChallengeModeLevels)
        if (!IsCompletedChallengeAt(level)) return level;
    return -1;
}

void ChallengeModeManager::Awake() { instance_slot::claim(Instance, *this); }

void ChallengeModeManager::OnDestroy() { instance_slot::release(Instance, *this); }

int ChallengeModeManager::PriceOf(CharacterType characterType) const {
    return characterType == CharacterType::Monster ? CoinNeededToUpgradeMonster : CoinNeededToUpgradeWarrior;
}

bool ChallengeModeManager::IsEnoughCoinToUpgrade(CharacterType characterType) const {
    return CurCoin >= PriceOf(characterType);
}

void ChallengeModeManager::UpdateCoinNeedToUpgradeFor(CharacterType characterType) {
    // A reference, so the step raises the chosen family's own price: 4, then 132, then 260.
    int& price = characterType == CharacterType::Monster ? CoinNeededToUpgradeMonster : CoinNeededToUpgradeWarrior;
    price += CoinStepWhenUpgrade;
}

void ChallengeModeManager::SetCurCoin(int coin) {
    // Challenge spending counts for the same daily task as spending main coins.
    if (coin < CurCoin)
        PrefManager::SetInt(Utility::SPEND_COIN, PrefManager::GetInt(Utility::SPEND_COIN, 0) + (CurCoin - coin));
    // Assigned last, because the spending above is measured against the old balance.
    CurCoin = coin;
}
