#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The two reveal panels of a new creature level, each with every level it can reveal
// drawn large, the new level's damage and health (the HUD's stat lists), and the gems to claim.
void build_new_character_panels(engine::GameObject& canvas, UiManager& hud);
