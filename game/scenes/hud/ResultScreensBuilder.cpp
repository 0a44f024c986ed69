#include "game/scenes/hud/ResultScreensBuilder.h"

#include "engine/ui/UiBuild.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

// The reward plate both result screens show under their title.
engine::Text& earning(engine::GameObject& card) {
    caption(card, "RewardLabel", {0.5f, 0.0f}, {0, 290}, {700, 70}, "REWARD", 44.0f, kMuted);
    engine::GameObject& plate = ui_build::node(card, "Earning", {0.5f, 0.0f}, {0, 390}, {460, 120});
    ui_build::panel(plate, {0.09f, 0.1f, 0.17f, 1.0f}, 60.0f);
    engine::GameObject& icon = ui_build::node(plate, "Icon", {0.0f, 0.5f}, {70, 0}, {90, 90});
    ui_build::panel(icon, glm::vec4(1.0f), 0.0f).icon = "ic_coin";
    return caption(plate, "Amount", {0.5f, 0.5f}, {40, 0}, {320, 120}, "", 72.0f, kGold);
}

}  // namespace

void build_win_panel(engine::GameObject& canvas, UiManager& hud) {
    const Modal win = modal(canvas, "winpanel", {860, 860});
    caption(win.card, "Title", {0.5f, 0.0f}, {0, 140}, {800, 150}, "VICTORY!", 110.0f, kGold);
    hud.txt_earning_win = &earning(win.card);
    captioned_button(win.card, "btn_continue_win", {0.5f, 1.0f}, {0, -140}, {560, 150}, kGreen, "CONTINUE", 62.0f,
                     call(hud, &UiManager::btn_continue));
    hud.winpanel = &win.panel;
}

void build_lose_panel(engine::GameObject& canvas, UiManager& hud) {
    const Modal lose = modal(canvas, "lose_panel", {860, 1000});
    caption(lose.card, "Title", {0.5f, 0.0f}, {0, 140}, {800, 150}, "DEFEAT", 110.0f, {1.0f, 0.45f, 0.4f, 1.0f});
    hud.txt_earning_lose = &earning(lose.card);
    captioned_button(lose.card, "btn_retry", {0.5f, 1.0f}, {0, -310}, {560, 140}, kOrange, "RETRY", 58.0f,
                     call(hud, &UiManager::btn_retry));
    captioned_button(lose.card, "btn_continue_lose", {0.5f, 1.0f}, {0, -140}, {560, 140}, kGreen, "CONTINUE", 58.0f,
                     call(hud, &UiManager::btn_continue));
    hud.lose_panel = &lose.panel;
}
