/*
 * Chooses between hidden, open and locked from the lowest level whose challenge is not completed;
 * -1 means none is left.
 */
#include "game/hud/ChallengeButtonState.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/challenge/ChallengeModeController.h"
#include "game/challenge/ChallengeModeManager.h"

ChallengeButtonState ChallengeButtonState::At(int levelNumber) {
    const int next = ChallengeModeManager::GetMinLevelWithoutCompletedChallenge();
    if (next == -1) return {};
    const auto& levels = ChallengeModeController::ChallengeModeLevels;
    const bool here = std::find(levels.begin(), levels.end(), levelNumber) != levels.end();
    if (here && !ChallengeModeManager::IsCompletedChallengeAt(levelNumber)) return {true, true, ""};
    // Also used at a challenge level already done: with 10 next, level 5 shows "UNLOCK AT LV10".
    return {true, false, fmt::format("UNLOCK AT LV{0}", next)};
}
