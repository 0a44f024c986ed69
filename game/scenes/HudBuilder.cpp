#include "game/scenes/HudBuilder.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/board/GameController.h"
#include "game/hud/UiManager.h"
#include "game/scenes/HudWidgets.h"
#include "game/scenes/UiBuild.h"

using namespace hud_widgets;

namespace {

engine::Text& earning(engine::GameObject& card) {
    caption(card, "RewardLabel", {0.5f, 0.0f}, {0, 290}, {700, 70}, "REWARD", 44.0f, Pale);
    engine::GameObject& plate = ui_build::node(card, "Earning", {0.5f, 0.0f}, {0, 390}, {460, 120});
    ui_build::panel(plate, {0.09f, 0.1f, 0.17f, 1.0f}, 60.0f);
    engine::GameObject& icon = ui_build::node(plate, "Icon", {0.0f, 0.5f}, {70, 0}, {90, 90});
    ui_build::panel(icon, glm::vec4(1.0f), 0.0f).icon = "ic_coin";
    return caption(plate, "Amount", {0.5f, 0.5f}, {40, 0}, {320, 120}, "", 72.0f, Gold);
}

void result_screens(engine::GameObject& canvas, UiManager& hud) {
    engine::GameObject* card = nullptr;
    engine::GameObject& win = modal(canvas, "winpanel", {860, 860}, card);
    caption(*card, "Title", {0.5f, 0.0f}, {0, 140}, {800, 150}, "VICTORY!", 110.0f, Gold);
    hud.txt_earning_win = &earning(*card);
    captioned_button(*card, "btn_continue_win", {0.5f, 1.0f}, {0, -140}, {560, 150}, Green, "CONTINUE", 62.0f, hud,
                     &UiManager::btn_continue);
    hud.winpanel = &win;

    engine::GameObject& lose = modal(canvas, "lose_panel", {860, 1000}, card);
    caption(*card, "Title", {0.5f, 0.0f}, {0, 140}, {800, 150}, "DEFEAT", 110.0f, {1.0f, 0.45f, 0.4f, 1.0f});
    hud.txt_earning_lose = &earning(*card);
    captioned_button(*card, "btn_retry", {0.5f, 1.0f}, {0, -310}, {560, 140}, Orange, "RETRY", 58.0f, hud,
                     &UiManager::btn_retry);
    captioned_button(*card, "btn_continue_lose", {0.5f, 1.0f}, {0, -140}, {560, 140}, Green, "CONTINUE", 58.0f, hud,
                     &UiManager::btn_continue);
    hud.lose_panel = &lose;
}

void summon_shop(engine::GameObject& canvas, UiManager& hud) {
    engine::GameObject* card = nullptr;
    engine::GameObject& shop = modal(canvas, "shop_card", {860, 700}, card);
    caption(*card, "Title", {0.5f, 0.0f}, {0, 110}, {800, 120}, "SUMMON", 90.0f, Gold);
    caption(*card, "Message", {0.5f, 0.0f}, {0, 300}, {780, 140}, "New creatures for gems\nwill be summoned here.", 44.0f,
            Pale, false);
    captioned_button(*card, "btn_close_shop_card", {0.5f, 1.0f}, {0, -120}, {460, 130}, Grey, "CLOSE", 56.0f, hud,
                     &UiManager::btn_close_shop_card);
    hud.shop_card = &shop;
}

}  // namespace

void build_levels_hud(engine::Scene& scene, GameController& board) {
    engine::GameObject& canvas = ui_build::screen_canvas(scene, HudCanvasName, HudSortOrder);
    board.uiCanvas = canvas.get_component<engine::Canvas>();
    // On its own object: the close-up of a new creature hides the canvas, and the HUD's
    // routines must go on. Its fields are wired below; the scene wakes it once built.
    auto& hud = scene.create("UiManager").add_component<UiManager>();

    engine::GameObject& ingame = ui_build::fill(canvas, "ingame");
    hud.ingame = &ingame;
    hud.txt_mmoney = &counter(ingame, "coinContainerObj", {0.0f, 0.0f}, {205, 90}, "ic_coin");
    engine::Text& gems = counter(ingame, "gemContainerObj", {1.0f, 0.0f}, {-205, 90}, "ic_gem");
    hud.txt_gem = &gems;
    hud.gemContainerObj = gems.game_object().parent();

    engine::GameObject& level = ui_build::node(ingame, "levelContainerObj", {0.5f, 0.0f}, {0, 215}, {460, 90});
    ui_build::panel(level, Plate, 45.0f).raycast_target = false;
    hud.level_nbr_txt = &caption(level, "Caption", {0.5f, 0.5f}, {0, 0}, {460, 90}, "", 50.0f);
    hud.levelContainerObj = &level;

    engine::GameObject& controls = ui_build::fill(ingame, "game_control");
    hud.game_control = &controls;
    const BuyButton warriors = buy_button(controls, true, {0.0f, 1.0f}, {180, -150}, bind(hud, &UiManager::btn_add_warrior),
                                          bind(hud, &UiManager::btn_add_warrior_ads));
    hud.btn_warrior_ = warriors.coin_face;
    hud.btn_warrior_ads = warriors.ads_face;
    hud.txt_coin_warrior = warriors.price;
    hud.rewardWarriorsCountTxt = warriors.reward;
    const BuyButton monsters = buy_button(controls, false, {1.0f, 1.0f}, {-180, -150}, bind(hud, &UiManager::btn_add_monster),
                                          bind(hud, &UiManager::btn_add_monster_ads));
    hud.btn_monster_ = monsters.coin_face;
    hud.btn_monster_ads = monsters.ads_face;
    hud.txt_coin_monster = monsters.price;
    hud.rewardMonstersCountTxt = monsters.reward;
    hud.fightBtn = &captioned_button(controls, "fightBtn", {0.5f, 1.0f}, {0, -150}, {360, 210}, Red, "FIGHT", 80.0f, hud,
                                     &UiManager::btn_fight);

    hud.summonBtn = &captioned_button(ingame, "summonBtn", {1.0f, 1.0f}, {-150, -322}, {240, 96},
                                      {0.55f, 0.35f, 0.85f, 1.0f}, "SUMMON", 44.0f, hud, &UiManager::btn_open_shop_card);

    result_screens(canvas, hud);
    summon_shop(canvas, hud);

    hud.loadingPanel = &loading_panel(canvas);
    hud.confetti = &confetti(scene);
}
