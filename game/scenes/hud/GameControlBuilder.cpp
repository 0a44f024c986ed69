#include "game/scenes/hud/GameControlBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

// A family's hot reward, over its buy button: "+4" for an advertisement, and the ring that drains in 10 s.
void build_hot_reward(engine::GameObject& controls, bool warriors, glm::vec2 anchor, glm::vec2 position, UiManager& hud) {
    engine::Button& hot = button(controls, warriors ? "hotRewardWarriorBtn" : "hotRewardMonsterBtn", anchor, position,
                                 {300, 210}, {0.95f, 0.3f, 0.55f, 1.0f},
                                 call(hud, warriors ? &UiManager::OnHotRewardWarriorBtnClicked
                                                    : &UiManager::OnHotRewardMonsterBtnClicked));
    caption(hot.game_object(), "Family", {0.5f, 0.0f}, {0, 50}, {280, 60}, "HOT DEAL", 40.0f);
    engine::GameObject& tag = ui_build::node(hot.game_object(), "AdTag", {0.5f, 1.0f}, {-62, -70}, {96, 64});
    ui_build::panel(tag, kGold, 20.0f).raycast_target = false;
    caption(tag, "Caption", {0.5f, 0.5f}, {0, 0}, {96, 64}, "AD", 38.0f, kInk);
    engine::Text& count = caption(hot.game_object(), "Count", {0.5f, 1.0f}, {54, -70}, {120, 76}, "", 50.0f);
    engine::Image& ring = bar(hot.game_object(), "Duration", {0.5f, 1.0f}, {0, -16}, {260, 16}, kGold);
    ring.fill_amount = 1.0f;
    hot.game_object().set_active(false);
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
    build_hot_reward(controls, true, {0.0f, 1.0f}, {180, -150}, hud);
    build_hot_reward(controls, false, {1.0f, 1.0f}, {-180, -150}, hud);
    hud.fightBtn = &captioned_button(controls, "fightBtn", {0.5f, 1.0f}, {0, -150}, {360, 210},
                                     {0.88f, 0.24f, 0.28f, 1.0f}, "FIGHT", 80.0f, call(hud, &UiManager::btn_fight));

    hud.summonBtn = &captioned_button(ingame, "summonBtn", {1.0f, 1.0f}, {-150, -322}, {240, 96},
                                      {0.55f, 0.35f, 0.85f, 1.0f}, "SUMMON", 44.0f,
                                      call(hud, &UiManager::btn_open_shop_card));
}
