#include "game/challenge/ChallengeModeManager.h"

#include <fmt/format.h>

#include "game/challenge/ChallengeModeController.h"
#include "game/core/PrefManager.h"

namespace {
std::string completion_key(int level) {
    return fmt::format("{0}_{1}", PrefManager::KEY_HAS_COMPLETED_CHALLENGE_LEVEL, level);
}
}  // namespace

bool ChallengeModeManager::IsCompletedChallengeAt(int level) { return PrefManager::GetBool(completion_key(level), false); }

void ChallengeModeManager::CompleteChallengeAt(int level) { PrefManager::SetBool(completion_key(level), true); }

int ChallengeModeManager::GetMinLevelWithoutCompletedChallenge() {
    for (int level : ChallengeModeController::ChallengeModeLevels)
        if (!IsCompletedChallengeAt(level)) return level;
    return -1;
}
