#pragma once
#include "engine/core/GameObject.h"

// What the HUD of either battle scene shows during a fight: the creatures left on each
// side across the top, `top` pixels down (in a place the fight has cleared), and the
// battle speed toggle in the top right corner.
void build_battle_bar(engine::GameObject& ingame, float top);
