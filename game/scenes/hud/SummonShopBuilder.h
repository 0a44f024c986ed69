#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The summon shop's frame, opened by the summon button.
void build_summon_shop(engine::GameObject& canvas, UiManager& hud);
