#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The gem shop's frame, opened by the gem counter's plus; its offers go into "shop_gem/Card/Body".
void build_gem_shop(engine::GameObject& canvas, UiManager& hud);
