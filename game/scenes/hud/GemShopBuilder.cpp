/*
 * Builds a modal card on the canvas and wires it both ways. Its buttons call UiManager or the
 * ShopGem component on the panel root, while ShopGem receives pointers to the claim button's image
 * and the remaining count. UiManager receives the panel itself.
 */
#include "game/scenes/hud/GemShopBuilder.h"

#include <fmt/format.h>

#include "game/collection/ShopGem.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

using namespace hud_widgets;

void build_gem_shop(engine::GameObject& canvas, UiManager& hud) {
    // The counter comes from build_top_bar, which must run first. With no counter the shop is
    // still built, but nothing gets the "+" button.
    if (engine::GameObject* counter = hud.gemContainerObj.get())
        captioned_button(*counter, "btn_add_gem", {0.0f, 0.5f}, {-50, 0}, {80, 80}, kGreen, "+", 56.0f,
                         call(hud, &UiManager::on_click_add_gem));

    const Modal m = modal(canvas, "shop_gem", {900, 1000});
    title(m.card, "GEM SHOP");
    close_button(m.card, "btn_close_shop_gem", call(hud, &UiManager::close_shop_gems));
    auto& shop = m.panel.add_component<ShopGem>();
    icon(m.card, "BigGem", {0.5f, 0.0f}, {0, 330}, 260.0f, "ic_gem");
    // This text and the claim button's caption both read GemsPerClaim, so the promised amount
    // cannot differ between them.
    caption(m.card, "Offer", {0.5f, 0.0f}, {0, 530}, {800, 80},
            fmt::format("Watch an ad for {} free gems", ShopGem::GemsPerClaim), 44.0f, kMuted, false);
    shop.blue = {kBlue, "", {}};
    shop.grey = {kGrey, "", {}};
    engine::Button& claim = captioned_button(m.card, "btnReward", {0.5f, 0.0f}, {0, 680}, {520, 150}, kBlue,
                                             fmt::format("+{} <sprite=\"ic_gem\" index=0>", ShopGem::GemsPerClaim), 64.0f,
                                             call(shop, &ShopGem::OnClickReward));
    shop.btnReward = claim.get_component<engine::Image>();
    caption(m.card, "RemainingLabel", {0.5f, 0.0f}, {-60, 850}, {520, 70}, "Free claims left today:", 40.0f, kMuted, false);
    shop.textRemaining = &caption(m.card, "textRemaining", {0.5f, 0.0f}, {250, 850}, {100, 70}, "", 52.0f, kGold);
    hud.shop_gem = &m.panel;
}
