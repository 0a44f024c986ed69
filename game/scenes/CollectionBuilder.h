#pragma once

struct GameContent;
class UiManager;
namespace engine {
class GameObject;
}  // namespace engine

// The card collection, the summon shop and the gem shop, with the HUD's card and
// add-gem buttons that open them.
void build_collection(engine::GameObject& canvas, UiManager& hud, const GameContent& content);
