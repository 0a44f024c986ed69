#pragma once
#include "engine/core/Component.h"

// The notice over everything while the device is offline: the game of the current mode
// stops while it shows and goes on once a connection is back, when the panel hides itself.
class OfflinePanel : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;

private:
    bool reopen_gate_ = false;  // the gate was open when the notice closed it
};
