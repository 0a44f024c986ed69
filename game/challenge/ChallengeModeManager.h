#pragma once

// Which challenges are done, and the prize a won challenge leaves for the main scene.
class ChallengeModeManager {
public:
    // What lives for one run (ProcessState::Reset starts it again).
    struct RunState {
        // A won challenge's prize waits to be shown in the main scene; memory only.
        bool HasPrize = false;
    };
    static RunState run;  // defined below the class: its starting values need the class complete
    static inline bool& HasPrize = run.HasPrize;

    static bool IsCompletedChallengeAt(int level);
    static void CompleteChallengeAt(int level);
    // The first challenge level, in table order, not yet completed; -1 when all are.
    static int GetMinLevelWithoutCompletedChallenge();
};

inline ChallengeModeManager::RunState ChallengeModeManager::run;
