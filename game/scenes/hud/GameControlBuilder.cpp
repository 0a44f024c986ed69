#include "game/scenes/hud/GameControlBuilder.h"

#include "engine/ui/UiBuild.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

void build_game_control(engine::GameObject& ingame, UiManager& hud) {
    engine::GameObject& controls = ui_build::fill(ingame, "game_control");
    hud.game_control = &controls;
    const BuyButtonFaces warriors = buy_button(controls, true, {0.0f, 1.0f}, {180, -150},
                                               call(hud, &UiManager::btn_add_warrior),
                                               call(hud, &UiManager::btn_add_warrior_ads));
    hud.btn_warrior_ = &warriors.coin_face;
    hud.btn_warrior_ads = &warriors.ads_face;
    hud.txt_coin_warrior = &warriors.price;
    hud.rewardWarriorsCountTxt = &warriors.reward;
    const BuyButtonFaces monsters = buy_button(controls, false, {1.0f, 1.0f}, {-180, -150},
                                               call(hud, &UiManager::btn_add_monster),
                                               call(hud, &UiManager::btn_add_monster_ads));
    hud.btn_monster_ = &monsters.coin_face;
    hud.btn_monster_ads = &monsters.ads_face;
    hud.txt_coin_monster = &monsters.price;
    hud.rewardMonstersCountTxt = &monsters.reward;
    hud.fightBtn = &captioned_button(controls, "fightBtn", {0.5f, 1.0f}, {0, -150}, {360, 210},
                                     {0.88f, 0.24f, 0.28f, 1.0f}, "FIGHT", 80.0f, call(hud, &UiManager::btn_fight));

    hud.summonBtn = &captioned_button(ingame, "summonBtn", {1.0f, 1.0f}, {-150, -322}, {240, 96},
                                      {0.55f, 0.35f, 0.85f, 1.0f}, "SUMMON", 44.0f,
                                      call(hud, &UiManager::btn_open_shop_card));
}
