#pragma once

// The flag that stops board input and the whole battle. The board controller backs
// it in main mode and the challenge controller in challenge mode; each registers
// itself with GameManager for its mode.
class RunGate {
public:
    virtual ~RunGate() = default;
    virtual bool IsGameRunning() const = 0;
    virtual void SetGameRunning(bool running) = 0;
};
