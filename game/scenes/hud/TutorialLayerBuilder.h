#pragma once
#include "engine/core/GameObject.h"

class UiManager;

// The tutorial's layer over the game's controls: the dimming layer with the tutorial buy
// buttons and the pointer to the challenge button, and the hand that shows a drag on the
// board. Everything starts hidden; the tutorial shows one step at a time.
void build_tutorial_layer(engine::GameObject& ingame, UiManager& hud);
