#pragma once

struct ShopContent;
class UiManager;
namespace engine {
class GameObject;
}

// The summon shop, opened by the summon button: a card for every level reached of the
// family on its tab, bought with gems onto the board, and the way to the gem shop.
// Needs the HUD's stat lists.
void build_summon_shop(engine::GameObject& canvas, UiManager& hud, const ShopContent& prices);
