#pragma once
#include <string>

// How the challenge button shows at a level: hidden for good once every challenge is
// done; open at a challenge level not yet done; otherwise locked with the next one to reach.
struct ChallengeButtonState {
    bool shown = false;
    bool interactable = false;
    std::string lockCaption;  // empty: the caption is hidden

    static ChallengeButtonState At(int levelNumber);
};
