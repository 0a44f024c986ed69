/*
 * Builds the controls used before a fight: the buy buttons, a hot reward button for each family,
 * the fight button and the summon button. Apart from the summon button they hang under one
 * full-size object, stored as hud.game_control, so they can be hidden together. The presses go to
 * UiManager methods, and handles to the widgets are kept in the HUD.
 */
#include "game/scenes/hud/GameControlBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

// A family's hot reward, over its buy button: "+4" for an advertisement, and the ring that drains in 10 s.
void build_hot_reward(engine::GameObject& controls, bool warriors, UiManager& hud) {
    // Anchor and position come from the same helpers for the family's buy button, so the two stay
    // aligned if that button moves.
    engine::Button& hot = button(controls, warriors ? "hotRewardWarriorBtn" : "hotRewardMonsterBtn",
                                 buy_button_anchor(warriors), buy_button_position(warriors), {300, 210},
                                 {0.95f, 0.3f, 0.55f, 1.0f},
                                 call(hud, warriors ? &UiManager::OnHotRewardWarriorBtnClicked
                                                    : &UiManager::OnHotRewardMonsterBtnClicked));
    // Named for its family: it stands where that family's buy button was, and a player must see what +4 brings.
    caption(hot.game_object(), "Family", {0.5f, 0.0f}, {0, 50}, {280, 60}, warriors ? "HOT WARRIORS" : "HOT MONSTERS",
            34.0f);
    // The tag and the count share one line near the bottom: the tag spans x -110 to -14 and the
    // count -6 to 114, both measured from the button's centre.
    engine::GameObject& tag = ui_build::node(hot.game_object(), "AdTag", {0.5f, 1.0f}, {-62, -70}, {96, 64});
    ui_build::panel(tag, kGold, 20.0f).raycast_target = false;
    caption(tag, "Caption", {0.5f, 0.5f}, {0, 0}, {96, 64}, "AD", 38.0f, kInk);
    engine::Text& count = caption(hot.game_object(), "Count", {0.5f, 1.0f}, {54, -70}, {120, 76}, "", 50.0f);
    engine::Image& ring = bar(hot.game_object(), "Duration", {0.5f, 1.0f}, {0, -16}, {260, 16}, kGold);
    // The bar starts full because it shows the time left, which shrinks.
    ring.fill_amount = 1.0f;
    // The hot reward would cover the buy button in the same place, so it stays hidden until it is
    // offered.
    hot.game_object().set_active(false);
    // The flag that chose the callback and the caption also chooses the HUD fields; a mix-up here
    // would make one family's offer drive the other's widgets.
    if (warriors) {
        hud.hotRewardWarriorBtn = &hot;
        hud.hotRewardWarriorsCountTxt = &count;
        hud.hotRewardWarriorDurationImg = &ring;
    } else {
        hud.hotRewardMonsterBtn = &hot;
        hud.hotRewardMonstersCountTxt = &count;
        hud.hotRewardMonsterDurationImg = &ring;
    }
}

}  // namespace

void build_game_control(engine::GameObject& ingame, UiManager& hud) {
    engine::GameObject& controls = ui_build::fill(ingame, "game_control");
    // Builders that hang their own objects under the controls read this handle, so this function
    // has to run before them.
    hud.game_control = &controls;
    buy_buttons(controls,
                {hud.btn_warrior_, hud.btn_warrior_ads, hud.txt_coin_warrior, hud.rewardWarriorsCountTxt,
                 call(hud, &UiManager::btn_add_warrior), call(hud, &UiManager::btn_add_warrior_ads)},
                {hud.btn_monster_, hud.btn_monster_ads, hud.txt_coin_monster, hud.rewardMonstersCountTxt,
                 call(hud, &UiManager::btn_add_monster), call(hud, &UiManager::btn_add_monster_ads)});
    // The hot rewards come after the buy buttons so that they lie on top of them when shown.
    build_hot_reward(controls, true, hud);
    build_hot_reward(controls, false, hud);
    hud.fightBtn = &captioned_button(controls, "fightBtn", {0.5f, 1.0f}, {0, -150}, {360, 210},
                                     {0.88f, 0.24f, 0.28f, 1.0f}, "FIGHT", 80.0f, call(hud, &UiManager::btn_fight));

    // The parent is ingame and not the controls, so hiding the controls does not hide this button.
    hud.summonBtn = &captioned_button(ingame, "summonBtn", {1.0f, 1.0f}, {-150, -322}, {240, 96},
                                      {0.55f, 0.35f, 0.85f, 1.0f}, "SUMMON", 44.0f,
                                      call(hud, &UiManager::btn_open_shop_card));
}
