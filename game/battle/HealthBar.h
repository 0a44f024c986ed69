#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

// The health both creature kinds lose to a hit and show on their floating bar.
class HealthBar {
public:
    // Takes `damage` off `health` and shows what is left; true when this hit killed,
    // in which case the bar and its canvas are hidden.
    static bool TakeHit(int& health, int max_health, int damage, const engine::Handle<engine::Image>& bar,
                        const engine::Handle<engine::GameObject>& canvas);
    // Counts an enemy's death for the daily tasks.
    static void CountEnemyKill();
};
