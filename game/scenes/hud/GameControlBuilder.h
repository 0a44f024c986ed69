#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The controls under the board, hidden when the fight starts: the two buy buttons and
// the fight button; and the summon button above them.
void build_game_control(engine::GameObject& ingame, UiManager& hud);
