#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The buttons beside the board: settings on the left; the challenge entry with its lock
// caption, and the treasure box, on the right.
void build_side_buttons(engine::GameObject& ingame, UiManager& hud);
