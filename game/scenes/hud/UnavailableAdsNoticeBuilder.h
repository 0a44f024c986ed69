#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The short notice that no rewarded ad is available, over the middle of the game.
void build_unavailable_ads_notice(engine::GameObject& canvas, UiManager& hud);
