#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The badge on the main HUD's daily-task button: shown while any day of the programme
// has something to claim. It also starts the programme over on its eighth day.
class CheckTaskCompletedAllDays : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> taskNotificationImg;

    void Start() override;
    void Update() override;
};
