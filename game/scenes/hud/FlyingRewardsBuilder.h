#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The flying coins and gems, over every panel, each flying to its counter; and the
// middle of the screen, where the challenge prize flies in from.
void build_flying_rewards(engine::GameObject& canvas, UiManager& hud);
