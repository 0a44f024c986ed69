#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The card collection: a card for every level of both families, covered until reached,
// on two tabs; and the HUD's card button that opens it. Needs the HUD's stat lists.
void build_card_panel(engine::GameObject& ingame, engine::GameObject& canvas, UiManager& hud);
