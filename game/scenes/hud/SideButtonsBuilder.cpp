/*
 * Places the settings button, the challenge button with its lock caption, and the treasure box,
 * and registers each with UiManager. The settings and challenge presses go straight to UiManager,
 * while the box is run by its own BoxRewardCoin component with an Animator beside it. Texts start
 * empty here, since this code only creates them and passes on the pointers.
 */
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

void treasure_box(engine::GameObject& ingame, UiManager& hud) {
    // Glow, box and amount plate share this container, so hiding it through UiManager takes them
    // all away together.
    engine::GameObject& container = ui_build::node(ingame, "rewardContainerObj", {1.0f, 0.0f}, {-110, 620}, {190, 220});
    hud.rewardContainerObj = &container;
    // A golden glow that drifts behind the box.
    engine::GameObject& glow = ui_build::node(container, "RewardBonus", {0.5f, 0.0f}, {-8, 80}, {170, 150});
    ui_build::panel(glow, {1.0f, 0.84f, 0.3f, 0.35f}, 75.0f).raycast_target = false;
    glow.add_component<RewardBonus>();

    // The button gets no handler yet because BoxRewardCoin sits on the button's own object and can
    // only be added once that exists; the listener follows below.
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
    // The text is shifted right by 12 to leave room for the tag, which is centred 12 from the
    // plate's left edge and, being 52 wide, sticks out 14 beyond it.
    engine::Text& amount = caption(plate, "txtRewardCoin", {0.5f, 0.5f}, {12, 0}, {140, 60}, "", 38.0f, kGold);
    engine::GameObject& tag = ui_build::node(plate, "AdTag", {0.0f, 0.5f}, {12, 0}, {52, 38});
    ui_build::panel(tag, kGold, 12.0f).raycast_target = false;
    caption(tag, "Caption", {0.5f, 0.5f}, {0, 0}, {52, 38}, "AD", 24.0f, kInk);
    // The component and UiManager point at the same text, so a change made by either shows in the
    // one plate.
    reward.txtRewardCoin = &amount;
    hud.txtRewardCoin = &amount;
}

}  // namespace

void build_side_buttons(engine::GameObject& ingame, UiManager& hud) {
    // side_button returns the icon's image, not the button, so the object to keep is the image's
    // parent.
    hud.btn_setting = side_button(ingame, "btn_setting", {0.0f, 0.0f}, {110, 680}, "ic_settings", "SETTINGS", 28.0f, kSlate,
                                  call(hud, &UiManager::btn_open_setting))
                          .game_object()
                          .parent();

    engine::Image& challenge = side_button(ingame, "challengeBtn", {1.0f, 0.0f}, {-110, 340}, "ic_cup", "CHALLENGE",
                                           24.0f, {0.85f, 0.3f, 0.35f, 1.0f}, call(hud, &UiManager::OnClickChallengeBtn));
    // Here the parent's Button and the icon's Image are both kept, so the HUD can reach the press
    // handling and the picture separately.
    hud.challengeBtn = challenge.game_object().parent()->get_component<engine::Button>();
    hud.challengeBtnImage = &challenge;
    // Under the button and part of it: hidden with it (before the tutorial ends, during the fight).
    engine::GameObject& lock = ui_build::node(*challenge.game_object().parent(), "conditionUnlockChallengeBtnTxt",
                                              {0.5f, 1.0f}, {-20, 32}, {250, 52});
    // The shift of -20 keeps the caption on screen. The button's centre is 110 from the right
    // edge, so a centred plate 250 wide would run 15 past it; shifted, it ends 5 short.
    ui_build::panel(lock, kPlate, 28.0f).raycast_target = false;
    hud.conditionUnlockChallengeBtnTxt = &ui_build::label(lock, "", 26.0f, glm::vec4(1.0f), true);
    lock.set_active(false);

    treasure_box(ingame, hud);

}
