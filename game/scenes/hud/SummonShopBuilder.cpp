#include "game/scenes/hud/SummonShopBuilder.h"

#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

using namespace hud_widgets;

void build_summon_shop(engine::GameObject& canvas, UiManager& hud) {
    const Modal shop = modal(canvas, "shop_card", {860, 700});
    caption(shop.card, "Title", {0.5f, 0.0f}, {0, 110}, {800, 120}, "SUMMON", 90.0f, kGold);
    caption(shop.card, "Message", {0.5f, 0.0f}, {0, 300}, {780, 140}, "New creatures for gems\nwill be summoned here.",
            44.0f, kMuted, false);
    captioned_button(shop.card, "btn_close_shop_card", {0.5f, 1.0f}, {0, -120}, {460, 130}, {0.35f, 0.38f, 0.5f, 1.0f},
                     "CLOSE", 56.0f, call(hud, &UiManager::btn_close_shop_card));
    hud.shop_card = &shop.panel;
}
