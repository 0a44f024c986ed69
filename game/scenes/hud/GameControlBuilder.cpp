#include "game/scenes/hud/GameControlBuilder.h"

#include "engine/ui/UiBuild.h"
#include "game/ads/Fetch.h"
#include "game/core/CreatureFamily.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

// One family's buy button: the coin face with its price, and the advertisement face.
template <class Family>
void buy_button(engine::GameObject& parent, UiManager& hud, glm::vec2 anchor, glm::vec2 position) {
    const glm::vec4 color = Family::pick(kOrange, glm::vec4(0.24f, 0.52f, 0.92f, 1.0f));
    const char* family = Family::pick("MONSTER", "WARRIOR");
    const glm::vec2 size{300, 210};
    engine::GameObject& holder = ui_build::node(parent, Family::pick("MonsterBuy", "WarriorBuy"), anchor, position, size);

    engine::Button& coins =
        button(holder, Family::pick("btn_monster_", "btn_warrior_"), {0.5f, 0.5f}, {0, 0}, size, color,
               call(hud, Family::pick(&UiManager::btn_add_monster, &UiManager::btn_add_warrior)));
    caption(coins.game_object(), "Family", {0.5f, 0.0f}, {0, 62}, {280, 70}, family, 44.0f);
    engine::GameObject& price_plate = ui_build::node(coins.game_object(), "PricePlate", {0.5f, 1.0f}, {0, -58}, {250, 76});
    ui_build::panel(price_plate, {color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1.0f}, 38.0f).raycast_target = false;
    engine::Text& price = caption(price_plate, "Price", {0.5f, 0.5f}, {0, 0}, {250, 76}, "", 46.0f, kGold);

    engine::Button& ads =
        button(holder, Family::pick("btn_monster_ads", "btn_warrior_ads"), {0.5f, 0.5f}, {0, 0}, size,
               {0.2f, 0.68f, 0.38f, 1.0f},
               call(hud, Family::pick(&UiManager::btn_add_monster_ads, &UiManager::btn_add_warrior_ads)));
    caption(ads.game_object(), "Family", {0.5f, 0.0f}, {0, 62}, {280, 70}, family, 44.0f);
    engine::GameObject& tag = ui_build::node(ads.game_object(), "AdTag", {0.5f, 1.0f}, {-62, -58}, {96, 64});
    ui_build::panel(tag, kGold, 20.0f).raycast_target = false;
    caption(tag, "Caption", {0.5f, 0.5f}, {0, 0}, {96, 64}, "AD", 38.0f, kInk);
    engine::Text& reward = caption(ads.game_object(), "Reward", {0.5f, 1.0f}, {54, -58}, {120, 76}, "", 50.0f);
    // Greys the face out while no advertisement is ready.
    engine::GameObject& loading = ui_build::fill(ads.game_object(), "Loading");
    ui_build::panel(loading, {0.1f, 0.1f, 0.14f, 0.45f}, size.y * 0.3f).raycast_target = false;
    loading.add_component<Fetch>();
    ads.game_object().set_active(false);

    hud.*Family::pick(&UiManager::btn_monster_, &UiManager::btn_warrior_) = &coins.game_object();
    hud.*Family::pick(&UiManager::btn_monster_ads, &UiManager::btn_warrior_ads) = &ads.game_object();
    hud.*Family::pick(&UiManager::txt_coin_monster, &UiManager::txt_coin_warrior) = &price;
    hud.*Family::pick(&UiManager::rewardMonstersCountTxt, &UiManager::rewardWarriorsCountTxt) = &reward;
}

}  // namespace

void build_game_control(engine::GameObject& ingame, UiManager& hud) {
    engine::GameObject& controls = ui_build::fill(ingame, "game_control");
    hud.game_control = &controls;
    buy_button<WarriorFamily>(controls, hud, {0.0f, 1.0f}, {180, -150});
    buy_button<MonsterFamily>(controls, hud, {1.0f, 1.0f}, {-180, -150});
    hud.fightBtn = &captioned_button(controls, "fightBtn", {0.5f, 1.0f}, {0, -150}, {360, 210},
                                     {0.88f, 0.24f, 0.28f, 1.0f}, "FIGHT", 80.0f, call(hud, &UiManager::btn_fight));

    hud.summonBtn = &captioned_button(ingame, "summonBtn", {1.0f, 1.0f}, {-150, -322}, {240, 96},
                                      {0.55f, 0.35f, 0.85f, 1.0f}, "SUMMON", 44.0f,
                                      call(hud, &UiManager::btn_open_shop_card));
}
