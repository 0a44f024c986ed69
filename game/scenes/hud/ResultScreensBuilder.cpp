/*
 * Assembles the win and lose screens from the same two pieces: a reward plate, then the multiplier
 * offer driven by a SpinPrize component on the card. The plate's text is handed to UiManager,
 * while SpinPrize gets the arrow, the offer text and its buttons. The two cards must keep the same
 * size, because the shared pieces are placed with fixed offsets from the card's top and bottom.
 */
#include "game/scenes/hud/ResultScreensBuilder.h"

#include "engine/ui/UiBuild.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/SpinPrize.h"
#include "game/hud/UiManager.h"
#include "game/scenes/hud/MultiplierBarBuilder.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

constexpr float kBarScale = 1.5f;  // the zones span 500 units: 750 pixels on the card

// The reward plate both result screens show under their title.
engine::Text& earning(engine::GameObject& card) {
    // The amount is returned empty, and each screen stores it in its own UiManager field.
    caption(card, "RewardLabel", {0.5f, 0.0f}, {0, 260}, {700, 70}, "REWARD", 44.0f, kMuted);
    engine::GameObject& plate = ui_build::node(card, "Earning", {0.5f, 0.0f}, {0, 350}, {400, 100});
    ui_build::panel(plate, {0.09f, 0.1f, 0.17f, 1.0f}, 50.0f);
    engine::GameObject& icon = ui_build::node(plate, "Icon", {0.0f, 0.5f}, {60, 0}, {76, 76});
    ui_build::panel(icon, glm::vec4(1.0f), 0.0f).icon = "ic_coin";
    return caption(plate, "Amount", {0.5f, 0.5f}, {30, 0}, {300, 100}, "", 60.0f, kGold);
}

// The multiplier arrow, the offer it makes, the claim button (a rewarded ad) and no thanks.
void spin_prize(engine::GameObject& card) {
    auto& spin = card.add_component<SpinPrize>();
    // The bar takes its range from the SpinPrize that owns the arrow, so the drawn zones match the
    // arrow's travel. It can be a local, since the builder only reads it and the returned arrow
    // belongs to the card.
    const MultiplierBar zones(MultiplierBar::WinRewardZones(), spin.min_dist_arrow, spin.max_dist_arrow, spin.speed_arrow);
    // At scale 1.5 the bar covers 482 to 578 on the card and the arrow 410 to 506, just below the
    // reward plate, which ends at 400.
    spin.arrow = &build_multiplier_bar(card, {0, 530}, zones, kBarScale);

    engine::GameObject& offer = ui_build::node(card, "Offer", {0.5f, 0.0f}, {0, 680}, {520, 130});
    ui_build::panel(offer, {0.09f, 0.1f, 0.17f, 1.0f}, 65.0f).raycast_target = false;
    engine::GameObject& icon = ui_build::node(offer, "Icon", {0.0f, 0.5f}, {75, 0}, {96, 96});
    ui_build::panel(icon, glm::vec4(1.0f), 0.0f).icon = "ic_coin";
    spin.coin_text = &caption(offer, "coin_text", {0.5f, 0.5f}, {40, 0}, {380, 130}, "0", 84.0f, kGold);

    engine::Button& claim = captioned_button(card, "btn_claim", {0.5f, 1.0f}, {0, -250}, {560, 150}, kGreen, "CLAIM",
                                             64.0f, call(spin, &SpinPrize::button_Claim));
    // Moves the centred caption right to make room for the tag at the left edge. The lookup relies
    // on captioned_button naming its text "Caption", and it runs before the tag adds a second
    // child of that name deeper down.
    claim.game_object().find("Caption")->get_component<engine::RectTransform>()->anchored_position = {40, 0};
    engine::GameObject& tag = ui_build::node(claim.game_object(), "AdTag", {0.0f, 0.5f}, {80, 0}, {96, 64});
    ui_build::panel(tag, kGold, 20.0f).raycast_target = false;
    caption(tag, "Caption", {0.5f, 0.5f}, {0, 0}, {96, 64}, "AD", 38.0f, kInk);
    spin.btn_claim = claim.game_object().get_component<engine::RectTransform>();

    engine::Button& no_thanks = button(card, "btn_no_thanks", {0.5f, 1.0f}, {0, -100}, {420, 90}, {0, 0, 0, 0},
                                       call(spin, &SpinPrize::button_NoThanks));
    caption(no_thanks.game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, {420, 90}, "No, thanks", 46.0f, kMuted, false);
    // The button starts hidden, and SpinPrize holds the object through no_thanks_btn.
    no_thanks.game_object().set_active(false);
    spin.no_thanks_btn = &no_thanks.game_object();
}

}  // namespace

void build_win_panel(engine::GameObject& canvas, UiManager& hud) {
    const Modal win = modal(canvas, "winpanel", {900, 1180});
    caption(win.card, "Title", {0.5f, 0.0f}, {0, 130}, {800, 150}, "VICTORY!", 110.0f, kGold);
    hud.txt_earning_win = &earning(win.card);
    spin_prize(win.card);
    hud.winpanel = &win.panel;
}

void build_lose_panel(engine::GameObject& canvas, UiManager& hud) {
    const Modal lose = modal(canvas, "lose_panel", {900, 1180});
    caption(lose.card, "Title", {0.5f, 0.0f}, {0, 130}, {800, 150}, "DEFEAT", 110.0f, {1.0f, 0.45f, 0.4f, 1.0f});
    hud.txt_earning_lose = &earning(lose.card);
    spin_prize(lose.card);
    // Retry hangs from the panel rather than the card, so its offset counts from the panel's
    // bottom edge and it stays apart from the offer's buttons.
    captioned_button(lose.panel, "btn_retry", {0.5f, 1.0f}, {0, -150}, {360, 120}, kOrange, "RETRY", 54.0f,
                     call(hud, &UiManager::btn_retry));
    hud.lose_panel = &lose.panel;
}
