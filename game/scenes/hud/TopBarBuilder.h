#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The coin and gem counters and the level caption across the top of the main HUD.
void build_top_bar(engine::GameObject& ingame, UiManager& hud);
