#pragma once
#include <array>

// The challenge scene's board controller. So far only its level table: the main-mode
// level numbers at which a challenge opens, in the order of their line-ups.
class ChallengeModeController {
public:
    static constexpr std::array<int, 6> ChallengeModeLevels = {6, 13, 20, 30, 44, 55};
};
