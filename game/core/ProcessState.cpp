/*
 * Assigns a default-built state into each owner's existing `run` object, so references bound to
 * its members, like Utility's, stay valid.
 */
#include "game/core/ProcessState.h"

#include "game/ads/AdsManager.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/core/GameRandom.h"
#include "game/core/Utility.h"

void ProcessState::Reset() {
    Utility::run = {};
    ChallengeModeManager::run = {};
    AdsManager::run = {};
    GameRandom::run = {};
}
