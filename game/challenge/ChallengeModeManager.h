#pragma once

// Which challenges are done, and the prize a won challenge leaves for the main scene.
class ChallengeModeManager {
public:
    // A won challenge's prize waits to be shown in the main scene; memory only.
    static inline bool HasPrize = false;

    static bool IsCompletedChallengeAt(int level);
    static void CompleteChallengeAt(int level);
    // The first challenge level, in table order, not yet completed; -1 when all are.
    static int GetMinLevelWithoutCompletedChallenge();
};
