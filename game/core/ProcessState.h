#pragma once

// The values that live for one run of the program. Each owner declares them once, with
// their starting values, in its `RunState` (Utility, ChallengeModeManager, AdsManager,
// GameRandom); scene loads keep them and only a new process starts them again.
class ProcessState {
public:
    // Every owner's run values back to a fresh start. A test stands for a new process.
    static void Reset();
};
