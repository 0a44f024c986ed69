#include "game/scenes/hud/GemShopBuilder.h"

#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"
#include "game/scenes/hud/PanelFrame.h"

void build_gem_shop(engine::GameObject& canvas, UiManager& hud) {
    const PanelFrame frame = panel_frame(canvas, "shop_gem", "GEM SHOP", {860, 1100}, "btn_close_shop_gem");
    frame.close.on_click.add_listener(hud_widgets::call(hud, &UiManager::close_shop_gems));
    hud.shop_gem = &frame.panel;
}
