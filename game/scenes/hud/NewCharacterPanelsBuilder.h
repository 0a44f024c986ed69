#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The two reveal panels of a new creature level, each with every level it can reveal
// drawn large, the new level's damage and health, and the gems to claim; and the HUD's
// stat and gem lists they read, from the game's data.
void build_new_character_panels(engine::GameObject& canvas, UiManager& hud);
