#pragma once

class UiManager;
class GameContent;
namespace engine {
class GameObject;
}

// The bin beside the board (with the board's controls, hidden during the fight) and the
// confirmation it asks for a strong creature.
void build_creature_bin(engine::GameObject& ingame, engine::GameObject& canvas, UiManager& hud,
                        const GameContent& content);
