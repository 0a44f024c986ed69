#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

// The badge on one day tab: shown while something of that day can be claimed.
class CheckCompleteTask : public engine::Behaviour {
public:
    int day = 1;
    engine::Handle<engine::GameObject> badge;  // the badge's image

    void OnEnable() override;

private:
    engine::Routine check_every_second();
};
