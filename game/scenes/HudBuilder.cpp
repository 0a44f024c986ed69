#include "game/scenes/HudBuilder.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/world/ParticleEffect.h"
#include "game/ads/Fetch.h"
#include "engine/ui/Canvas.h"
#include "game/board/BoardLayout.h"
#include "game/board/GameController.h"
#include "game/content/GameContent.h"
#include "game/hud/UiManager.h"
#include "game/scenes/CollectionBuilder.h"
#include "game/scenes/DailyTaskPanelBuilder.h"
#include "game/scenes/UiBuild.h"

namespace {

constexpr int kHudSortOrder = 10;  // over the board's world canvases, under toasts, ads and the offline panel

const glm::vec4 kInk{0.12f, 0.13f, 0.2f, 1.0f};
const glm::vec4 kGold{1.0f, 0.84f, 0.3f, 1.0f};
const glm::vec4 kPlate{0.1f, 0.12f, 0.22f, 0.82f};
const glm::vec4 kCard{0.14f, 0.16f, 0.27f, 1.0f};

// A button with a rounded face and a centred caption, bound to a UiManager operation.
engine::Button& button(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                       glm::vec4 color, UiManager& hud, void (UiManager::*operation)()) {
    engine::GameObject& o = ui_build::node(parent, std::move(name), anchor, position, size);
    ui_build::panel(o, color, size.y * 0.3f);
    auto& b = o.add_component<engine::Button>();
    const engine::Handle<UiManager> target = &hud;
    b.on_click.add_listener([target, operation] {
        if (target) (target.get()->*operation)();
    });
    return b;
}

engine::Text& caption(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                      std::string text, float font_size, glm::vec4 color = glm::vec4(1.0f), bool bold = true) {
    return ui_build::label(ui_build::node(parent, std::move(name), anchor, position, size), std::move(text), font_size, color,
                           bold);
}

// A balance on a dark plate with its icon in front.
engine::Text& counter(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, const char* icon) {
    engine::GameObject& plate = ui_build::node(parent, std::move(name), anchor, position, {330, 96});
    ui_build::panel(plate, kPlate, 48.0f).raycast_target = false;
    engine::GameObject& badge = ui_build::node(plate, "Icon", {0.0f, 0.5f}, {52, 0}, {78, 78});
    ui_build::panel(badge, glm::vec4(1.0f), 0.0f).icon = icon;
    badge.get_component<engine::Image>()->raycast_target = false;
    engine::Text& value = caption(plate, "Value", {0.5f, 0.5f}, {40, 0}, {230, 90}, "0", 50.0f);
    return value;
}

// One family's buy button: the coin face with its price, and the advertisement face.
void buy_button(engine::GameObject& parent, UiManager& hud, bool warriors, glm::vec2 anchor, glm::vec2 position) {
    const glm::vec4 color = warriors ? glm::vec4(0.24f, 0.52f, 0.92f, 1.0f) : glm::vec4(0.93f, 0.5f, 0.2f, 1.0f);
    const char* family = warriors ? "WARRIOR" : "MONSTER";
    const glm::vec2 size{300, 210};
    engine::GameObject& holder = ui_build::node(parent, warriors ? "WarriorBuy" : "MonsterBuy", anchor, position, size);

    engine::Button& coins = button(holder, warriors ? "btn_warrior_" : "btn_monster_", {0.5f, 0.5f}, {0, 0}, size, color, hud,
                                   warriors ? &UiManager::btn_add_warrior : &UiManager::btn_add_monster);
    caption(coins.game_object(), "Family", {0.5f, 0.0f}, {0, 62}, {280, 70}, family, 44.0f);
    engine::GameObject& price_plate = ui_build::node(coins.game_object(), "PricePlate", {0.5f, 1.0f}, {0, -58}, {250, 76});
    ui_build::panel(price_plate, {color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1.0f}, 38.0f).raycast_target = false;
    engine::Text& price = caption(price_plate, "Price", {0.5f, 0.5f}, {0, 0}, {250, 76}, "", 46.0f, kGold);

    engine::Button& ads = button(holder, warriors ? "btn_warrior_ads" : "btn_monster_ads", {0.5f, 0.5f}, {0, 0}, size,
                                 {0.2f, 0.68f, 0.38f, 1.0f}, hud,
                                 warriors ? &UiManager::btn_add_warrior_ads : &UiManager::btn_add_monster_ads);
    caption(ads.game_object(), "Family", {0.5f, 0.0f}, {0, 62}, {280, 70}, family, 44.0f);
    engine::GameObject& tag = ui_build::node(ads.game_object(), "AdTag", {0.5f, 1.0f}, {-62, -58}, {96, 64});
    ui_build::panel(tag, kGold, 20.0f).raycast_target = false;
    caption(tag, "Caption", {0.5f, 0.5f}, {0, 0}, {96, 64}, "AD", 38.0f, kInk);
    engine::Text& reward = caption(ads.game_object(), "Reward", {0.5f, 1.0f}, {54, -58}, {120, 76}, "", 50.0f);
    // Greys the face out while no advertisement is ready.
    engine::GameObject& loading = ui_build::fill(ads.game_object(), "Loading");
    auto& cover = ui_build::panel(loading, {0.1f, 0.1f, 0.14f, 0.45f}, size.y * 0.3f);
    cover.raycast_target = false;
    loading.add_component<Fetch>();
    ads.game_object().set_active(false);

    if (warriors) {
        hud.btn_warrior_ = &coins.game_object();
        hud.btn_warrior_ads = &ads.game_object();
        hud.txt_coin_warrior = &price;
        hud.rewardWarriorsCountTxt = &reward;
    } else {
        hud.btn_monster_ = &coins.game_object();
        hud.btn_monster_ads = &ads.game_object();
        hud.txt_coin_monster = &price;
        hud.rewardMonstersCountTxt = &reward;
    }
}

// A dimmed full-screen panel with a card in its middle; hidden until shown.
engine::GameObject& modal(engine::GameObject& canvas, std::string name, glm::vec2 card_size, engine::GameObject*& card) {
    engine::GameObject& panel = ui_build::fill(canvas, std::move(name));
    ui_build::panel(panel, {0.0f, 0.0f, 0.0f, 0.66f}, 0.0f);  // takes every press meant for the board
    card = &ui_build::node(panel, "Card", {0.5f, 0.5f}, {0, 0}, card_size);
    ui_build::panel(*card, kCard, 48.0f);
    panel.set_active(false);
    return panel;
}

engine::Text& earning(engine::GameObject& card) {
    caption(card, "RewardLabel", {0.5f, 0.0f}, {0, 290}, {700, 70}, "REWARD", 44.0f, {0.75f, 0.8f, 0.95f, 1.0f});
    engine::GameObject& plate = ui_build::node(card, "Earning", {0.5f, 0.0f}, {0, 390}, {460, 120});
    ui_build::panel(plate, {0.09f, 0.1f, 0.17f, 1.0f}, 60.0f);
    engine::GameObject& icon = ui_build::node(plate, "Icon", {0.0f, 0.5f}, {70, 0}, {90, 90});
    ui_build::panel(icon, glm::vec4(1.0f), 0.0f).icon = "ic_coin";
    return caption(plate, "Amount", {0.5f, 0.5f}, {40, 0}, {320, 120}, "", 72.0f, kGold);
}

void result_screens(engine::GameObject& canvas, UiManager& hud) {
    engine::GameObject* card = nullptr;
    engine::GameObject& win = modal(canvas, "winpanel", {860, 860}, card);
    caption(*card, "Title", {0.5f, 0.0f}, {0, 140}, {800, 150}, "VICTORY!", 110.0f, kGold);
    hud.txt_earning_win = &earning(*card);
    engine::Button& next = button(*card, "btn_continue_win", {0.5f, 1.0f}, {0, -140}, {560, 150},
                                  {0.25f, 0.75f, 0.4f, 1.0f}, hud, &UiManager::btn_continue);
    caption(next.game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, {560, 150}, "CONTINUE", 62.0f);
    hud.winpanel = &win;

    engine::GameObject& lose = modal(canvas, "lose_panel", {860, 1000}, card);
    caption(*card, "Title", {0.5f, 0.0f}, {0, 140}, {800, 150}, "DEFEAT", 110.0f, {1.0f, 0.45f, 0.4f, 1.0f});
    hud.txt_earning_lose = &earning(*card);
    engine::Button& retry = button(*card, "btn_retry", {0.5f, 1.0f}, {0, -310}, {560, 140}, {0.93f, 0.5f, 0.2f, 1.0f},
                                   hud, &UiManager::btn_retry);
    caption(retry.game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, {560, 140}, "RETRY", 58.0f);
    engine::Button& go_on = button(*card, "btn_continue_lose", {0.5f, 1.0f}, {0, -140}, {560, 140},
                                   {0.25f, 0.75f, 0.4f, 1.0f}, hud, &UiManager::btn_continue);
    caption(go_on.game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, {560, 140}, "CONTINUE", 58.0f);
    hud.lose_panel = &lose;
}

void add_confetti(engine::Scene& scene, UiManager& hud) {
    engine::GameObject& o = scene.create("confetti");
    o.transform.set_position(BoardLayout::slot_position(7) + glm::vec3(0.0f, 2.5f, 0.0f));
    auto& effect = o.add_component<engine::ParticleEffect>();
    effect.color = kGold;
    effect.count = 60;
    effect.duration = 2.0f;
    hud.confetti = &effect;
}

}  // namespace

void build_levels_hud(engine::Scene& scene, GameController& board) {
    engine::GameObject& canvas = ui_build::screen_canvas(scene, HudCanvasName, kHudSortOrder);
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
    ui_build::panel(level, kPlate, 45.0f).raycast_target = false;
    hud.level_nbr_txt = &caption(level, "Caption", {0.5f, 0.5f}, {0, 0}, {460, 90}, "", 50.0f);
    hud.levelContainerObj = &level;

    engine::GameObject& controls = ui_build::fill(ingame, "game_control");
    hud.game_control = &controls;
    buy_button(controls, hud, true, {0.0f, 1.0f}, {180, -150});
    buy_button(controls, hud, false, {1.0f, 1.0f}, {-180, -150});
    engine::Button& fight = button(controls, "fightBtn", {0.5f, 1.0f}, {0, -150}, {360, 210}, {0.88f, 0.24f, 0.28f, 1.0f},
                                   hud, &UiManager::btn_fight);
    caption(fight.game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, {360, 210}, "FIGHT", 80.0f);
    hud.fightBtn = &fight;

    engine::Button& summon = button(ingame, "summonBtn", {1.0f, 1.0f}, {-150, -322}, {240, 96}, {0.55f, 0.35f, 0.85f, 1.0f},
                                    hud, &UiManager::btn_open_shop_card);
    caption(summon.game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, {240, 96}, "SUMMON", 44.0f);
    hud.summonBtn = &summon;

    result_screens(canvas, hud);
    const GameContent& content = GameContent::get();  // the scene has loaded it already
    build_daily_tasks(scene, canvas, hud, content.daily);
    build_collection(canvas, hud, content);

    engine::GameObject& loading = ui_build::fill(canvas, "loadingPanel");
    ui_build::panel(loading, {0.08f, 0.09f, 0.16f, 1.0f}, 0.0f);
    caption(loading, "Caption", {0.5f, 0.5f}, {0, 0}, {800, 120}, "Loading...", 64.0f);
    loading.set_active(false);
    hud.loadingPanel = &loading;

    add_confetti(scene, hud);
}
