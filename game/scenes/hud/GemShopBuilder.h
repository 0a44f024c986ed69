#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The gem shop with its free-gems button, and the "+" beside the gem counter that opens it.
void build_gem_shop(engine::GameObject& canvas, UiManager& hud);
