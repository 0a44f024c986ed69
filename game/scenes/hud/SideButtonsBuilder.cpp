#include "game/scenes/hud/SideButtonsBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "engine/world/Animator.h"
#include "game/hud/BoxRewardCoin.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/RewardBonus.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

const glm::vec4 kRound{0.2f, 0.24f, 0.4f, 0.95f};

// A round button with an icon and a short caption under it; returns the icon's image.
engine::Image& side_button(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                           const char* icon, const char* label, glm::vec4 color, std::function<void()> on_click) {
    engine::Button& b = button(parent, name, anchor, position, {130, 130}, color, std::move(on_click));
    b.get_component<engine::Image>()->corner_radius = 65.0f;
    engine::GameObject& picture = ui_build::node(b.game_object(), "Icon", {0.5f, 0.5f}, {0, -10}, {84, 84});
    engine::Image& image = ui_build::panel(picture, glm::vec4(1.0f), 0.0f);
    image.icon = icon;
    image.raycast_target = false;
    caption(b.game_object(), "Caption", {0.5f, 1.0f}, {0, -6}, {170, 44}, label, 26.0f);
    return image;
}

void treasure_box(engine::GameObject& ingame, UiManager& hud) {
    engine::GameObject& container = ui_build::node(ingame, "rewardContainerObj", {1.0f, 0.0f}, {-110, 690}, {190, 220});
    hud.rewardContainerObj = &container;
    // A golden glow that drifts behind the box.
    engine::GameObject& glow = ui_build::node(container, "RewardBonus", {0.5f, 0.0f}, {-8, 80}, {170, 150});
    ui_build::panel(glow, {1.0f, 0.84f, 0.3f, 0.35f}, 75.0f).raycast_target = false;
    glow.add_component<RewardBonus>();

    engine::Button& box = button(container, "BoxRewardCoin", {0.5f, 0.0f}, {0, 80}, {150, 150}, glm::vec4(1.0f), {});
    engine::Image& art = *box.get_component<engine::Image>();
    art.icon = "ic_chest";
    auto& animator = box.game_object().add_component<engine::Animator>();
    animator.add_state("idle", 1.0f, true);
    animator.add_state("box_reward", 0.7f, true);
    auto& reward = box.game_object().add_component<BoxRewardCoin>();
    reward.animator = &animator;
    box.on_click.add_listener(call(reward, &BoxRewardCoin::OnClickBox));

    engine::GameObject& plate = ui_build::node(container, "Amount", {0.5f, 1.0f}, {0, -30}, {180, 60});
    ui_build::panel(plate, kPlate, 30.0f).raycast_target = false;
    engine::Text& amount = caption(plate, "txtRewardCoin", {0.5f, 0.5f}, {12, 0}, {140, 60}, "", 38.0f, kGold);
    engine::GameObject& tag = ui_build::node(plate, "AdTag", {0.0f, 0.5f}, {12, 0}, {52, 38});
    ui_build::panel(tag, kGold, 12.0f).raycast_target = false;
    caption(tag, "Caption", {0.5f, 0.5f}, {0, 0}, {52, 38}, "AD", 24.0f, kInk);
    reward.txtRewardCoin = &amount;
    hud.txtRewardCoin = &amount;
}

}  // namespace

void build_side_buttons(engine::GameObject& ingame, UiManager& hud) {
    hud.btn_setting = side_button(ingame, "btn_setting", {0.0f, 0.0f}, {90, 360}, "ic_settings", "SETTINGS", kRound,
                                  call(hud, &UiManager::btn_open_setting))
                          .game_object()
                          .parent();
    hud.btn_cadre = side_button(ingame, "btn_cadre", {0.0f, 0.0f}, {90, 530}, "ic_cup", "CARDS", kRound,
                                call(hud, &UiManager::btn_open_card_panel))
                        .game_object()
                        .parent();
    hud.dailyTaskBtnObj = side_button(ingame, "dailyTaskBtnObj", {0.0f, 0.0f}, {90, 700}, "ic_chest", "TASKS", kRound,
                                      call(hud, &UiManager::OnClickDailyTaskBtn))
                              .game_object()
                              .parent();

    engine::Image& challenge = side_button(ingame, "challengeBtn", {1.0f, 0.0f}, {-110, 360}, "ic_cup", "CHALLENGE",
                                           {0.85f, 0.3f, 0.35f, 0.95f}, call(hud, &UiManager::OnClickChallengeBtn));
    hud.challengeBtn = challenge.game_object().parent()->get_component<engine::Button>();
    hud.challengeBtnImage = &challenge;
    engine::GameObject& lock = ui_build::node(ingame, "conditionUnlockChallengeBtnTxt", {1.0f, 0.0f}, {-130, 460},
                                              {250, 52});
    ui_build::panel(lock, kPlate, 28.0f).raycast_target = false;
    hud.conditionUnlockChallengeBtnTxt = &ui_build::label(lock, "", 26.0f, glm::vec4(1.0f), true);
    lock.set_active(false);

    treasure_box(ingame, hud);

    // The gem counter's plus opens the gem shop.
    if (engine::GameObject* gems = hud.gemContainerObj.get()) {
        engine::Button& plus = captioned_button(*gems, "btn_add_gem", {1.0f, 0.5f}, {-8, 0}, {76, 76}, kGreen, "+", 60.0f,
                                                call(hud, &UiManager::on_click_add_gem));
        plus.get_component<engine::Image>()->corner_radius = 38.0f;
    }
}
