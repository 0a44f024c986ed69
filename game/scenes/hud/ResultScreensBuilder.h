#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The win screen and the lose screen, each with the level's base reward.
void build_win_panel(engine::GameObject& canvas, UiManager& hud);
void build_lose_panel(engine::GameObject& canvas, UiManager& hud);
