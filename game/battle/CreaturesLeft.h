#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// The count of living creatures on each side, shown from the fight button until the
// result screen comes over it.
class CreaturesLeft : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Text> players;  // "YOU 5"
    engine::Handle<engine::Text> enemies;  // "3 ENEMY"

    void Update() override;
};
