#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class CoinGeneration;
class UiManager;
namespace engine {
class GameObject;
}

// Sprites of `icon` flying to the icon in front of `counter`, over every panel built before it.
CoinGeneration& build_currency_flight(engine::GameObject& canvas, const char* name, const char* icon,
                                      const engine::Handle<engine::Text>& counter);

// The flying coins and gems, over every panel, each flying to its counter; and the
// middle of the screen, where the challenge prize flies in from.
void build_flying_rewards(engine::GameObject& canvas, UiManager& hud);
