/*
 * Builds the challenge scene's interface and connects it to the components that run it.
 * build_challenge_hud makes the canvas and the ChallengeUiManager, then the in-game controls, the
 * coin wheel, the result panels and the covers. The helpers store the widgets they create in
 * fields of the manager, WheelSpin or ChallengeWinPanel, and those components work through these
 * fields later. Creation order on the canvas is also drawing order, so moving a call changes what
 * covers what.
 */
#include "game/scenes/ChallengeHudBuilder.h"

#include <array>

#include "engine/core/Scene.h"
#include "engine/ui/UiBuild.h"
#include "engine/world/Animator.h"
#include "game/challenge/ChallengeUiManager.h"
#include "game/challenge/ChallengeWinPanel.h"
#include "game/challenge/WheelDial.h"
#include "game/challenge/WheelSpin.h"
#include "game/hud/HudWidgets.h"
#include "game/scenes/hud/BattleBarBuilder.h"
#include "game/scenes/hud/FlyingRewardsBuilder.h"
#include "game/scenes/hud/MultiplierBarBuilder.h"
#include "game/scenes/hud/SettingPanelBuilder.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

const glm::vec4 kRed{0.88f, 0.24f, 0.28f, 1.0f};
const glm::vec4 kWheelRim{0.95f, 0.72f, 0.2f, 1.0f};
const glm::vec4 kWheelFace{0.2f, 0.16f, 0.36f, 1.0f};
// Indexed by reward number and sized by WheelSpin::RewardsCount. A lower count would not compile
// with six colours, and a higher one would leave the added slots with no colour listed here.
constexpr std::array<glm::vec4, WheelSpin::RewardsCount> kSlotColors{{
    {0.88f, 0.3f, 0.32f, 1.0f},
    {0.24f, 0.52f, 0.92f, 1.0f},
    {0.25f, 0.72f, 0.4f, 1.0f},
    {0.93f, 0.55f, 0.2f, 1.0f},
    {0.6f, 0.38f, 0.88f, 1.0f},
    {0.2f, 0.7f, 0.75f, 1.0f},
}};

// The coin wheel over the board: a dial of six amounts under a pointer, the free spin,
// the re-spin for an advertisement and the claim.
void wheel_panel(engine::GameObject& canvas) {
    const Modal m = modal(canvas, "WheelSpin", {940, 1400});
    engine::GameObject& panel = m.panel;
    engine::GameObject* card = &m.card;
    panel.set_active(true);  // every run opens on the wheel
    caption(*card, "Title", {0.5f, 0.0f}, {0, 110}, {900, 120}, "SPIN FOR COINS", 88.0f, kGold);
    caption(*card, "Subtitle", {0.5f, 0.0f}, {0, 200}, {900, 70}, "Your coins for this challenge and its prize", 40.0f,
            kMuted, false);

    // A corner radius of half the size turns the square into a disc: 350 for this 700 rim, and
    // likewise 330 for the face and 75 for the hub.
    engine::GameObject& glow = ui_build::node(*card, "wheelBg", {0.5f, 0.0f}, {0, 640}, {700, 700});
    ui_build::panel(glow, kWheelRim, 350.0f).raycast_target = false;
    auto& skeleton = glow.add_component<engine::Animator>();
    skeleton.add_state("idle", 1.0f, true);
    skeleton.add_state("open", 1.0f, true);

    // The face is a child of the rim and 40 smaller, which leaves a ring 20 wide showing around
    // it.
    engine::GameObject& wheel = ui_build::node(glow, "wheelObj", {0.5f, 0.5f}, {0, 0}, {660, 660});
    ui_build::panel(wheel, kWheelFace, 330.0f).raycast_target = false;
    auto& dial = wheel.add_component<WheelDial>();
    dial.radius = 225.0f;
    // WheelSpin sits on the panel's root, not on the wheel, and reaches the wheel, its labels and
    // the buttons through the fields filled below.
    auto& spin = panel.add_component<WheelSpin>();
    spin.wheelBgSkeleton = &skeleton;
    spin.wheelObj = &wheel;
    for (int i = 0; i < WheelSpin::RewardsCount; ++i) {
        // Slots are created at the wheel's centre with no angle of their own; the dial is given
        // the radius and the labels. At 225 out, a 190 wide slot straight to the side ends at 320,
        // inside the face's 330.
        engine::GameObject& slot = ui_build::node(wheel, "reward_" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {190, 96});
        ui_build::panel(slot, kSlotColors[i], 48.0f).raycast_target = false;
        spin.rewardObjs[i] = &caption(slot, "Amount", {0.5f, 0.5f}, {0, 0}, {190, 96}, "", 46.0f);
        // Added in the same loop as rewardObjs, so label i of the dial and amount i of WheelSpin
        // belong to the same slot. Keep the two in step when changing the order.
        dial.labels.emplace_back(slot.get_component<engine::RectTransform>());
    }
    engine::GameObject& hub = ui_build::node(wheel, "Hub", {0.5f, 0.5f}, {0, 0}, {150, 150});
    ui_build::panel(hub, kWheelRim, 75.0f).raycast_target = false;
    engine::GameObject& coin = ui_build::node(hub, "Icon", {0.5f, 0.5f}, {0, 0}, {100, 100});
    ui_build::panel(coin, glm::vec4(1.0f), 0.0f).icon = "ic_coin";
    coin.get_component<engine::Image>()->raycast_target = false;
    spin.coinEffectStartPosTransform = &coin;
    // Hung on the card and not on the wheel, so it stays still while the wheel turns. At 300 it
    // sits over the rim's top edge, which is at 640 - 350 = 290.
    caption(*card, "Pointer", {0.5f, 0.0f}, {0, 300}, {120, 110}, "\xE2\x96\xBC", 110.0f, {1.0f, 1.0f, 1.0f, 1.0f});

    // The wheel's three buttons are created with an empty click handler, unlike those of the
    // result panels; WheelSpin receives pointers to them.
    spin.turnBtn = &button(*card, "turnBtn", {0.5f, 1.0f}, {0, -260}, {520, 150}, kGreen, {});
    caption(spin.turnBtn->game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, {520, 150}, "SPIN", 70.0f);
    // Has the same place and size as turnBtn, so the two overlap unless one of them is hidden.
    spin.turnAdsBtn = &button(*card, "turnAdsBtn", {0.5f, 1.0f}, {0, -260}, {520, 150}, kOrange, {});
    caption(spin.turnAdsBtn->game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, {520, 150}, "AD  SPIN AGAIN", 46.0f);
    spin.claimBtn = &button(*card, "claimWheelBtn", {0.5f, 1.0f}, {0, -90}, {520, 130}, kGold, {});
    caption(spin.claimBtn->game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, {520, 130}, "CLAIM", 62.0f, kInk);
}

// The win panel has its own component: its buttons call ChallengeWinPanel, and the manager gets
// just the root object to show or hide.
void win_panel(engine::GameObject& canvas, ChallengeUiManager& hud) {
    const Modal m = modal(canvas, "winPanelObj", {940, 1200});
    engine::GameObject& win = m.panel;
    engine::GameObject* card = &m.card;
    auto& panel = win.add_component<ChallengeWinPanel>();
    caption(*card, "Title", {0.5f, 0.0f}, {0, 130}, {900, 150}, "CHALLENGE WON!", 82.0f, kGold);
    caption(*card, "PrizeLabel", {0.5f, 0.0f}, {0, 260}, {800, 70}, "PRIZE", 44.0f, kMuted);
    engine::GameObject& plate = ui_build::node(*card, "Prize", {0.5f, 0.0f}, {0, 370}, {460, 120});
    ui_build::panel(plate, {0.09f, 0.1f, 0.17f, 1.0f}, 60.0f);
    engine::GameObject& icon = ui_build::node(plate, "Icon", {0.0f, 0.5f}, {70, 0}, {90, 90});
    ui_build::panel(icon, glm::vec4(1.0f), 0.0f).icon = "ic_coin";
    panel.coinTxt = &caption(plate, "Amount", {0.5f, 0.5f}, {40, 0}, {320, 120}, "", 72.0f, kGold);
    // The arrow turns beyond the zones, so the outer x2 zones are drawn out to its turning points.
    const MultiplierBar shape(ChallengeWinPanel::ChallengeZones(), panel.arrowMinPosX, panel.arrowMaxPosX, panel.speedArrow);
    panel.arrowRectTransform = &build_multiplier_bar(*card, {0, 580}, shape, 1.8f);

    engine::Button& claim = button(*card, "claimBtn", {0.5f, 1.0f}, {0, -300}, {640, 170}, kGreen,
                                   call(panel, &ChallengeWinPanel::OnClickClaimBtn));
    engine::GameObject& tag = ui_build::node(claim.game_object(), "AdTag", {0.0f, 0.5f}, {90, 0}, {110, 70});
    // The tag and the coin lie on top of the claim button, so they must not be raycast targets, or
    // they would take the taps meant for it.
    ui_build::panel(tag, kGold, 20.0f).raycast_target = false;
    caption(tag, "Caption", {0.5f, 0.5f}, {0, 0}, {110, 70}, "AD", 42.0f, kInk);
    engine::GameObject& claim_icon = ui_build::node(claim.game_object(), "Icon", {0.5f, 0.5f}, {-40, 0}, {80, 80});
    ui_build::panel(claim_icon, glm::vec4(1.0f), 0.0f).icon = "ic_coin";
    claim_icon.get_component<engine::Image>()->raycast_target = false;
    // Left blank here, like the prize amount above; the panel holds the pointers through which
    // both are filled in.
    panel.coinMultiTxt = &caption(claim.game_object(), "Amount", {0.5f, 0.5f}, {120, 0}, {260, 150}, "", 70.0f);
    panel.claimBtn = &claim.game_object();

    engine::Button& no_thanks = button(*card, "noThanksBtn", {0.5f, 1.0f}, {0, -120}, {420, 110}, kGrey,
                                       call(panel, &ChallengeWinPanel::OnClickNoThanksBtn));
    caption(no_thanks.game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, {420, 110}, "NO, THANKS", 48.0f);
    no_thanks.game_object().set_active(false);  // offered a moment after the panel opens
    panel.noThanksBtn = &no_thanks.game_object();
    hud.winPanelObj = &win;
}

// Unlike the win panel it has no component of its own, so both buttons call the manager directly.
void lose_panel(engine::GameObject& canvas, ChallengeUiManager& hud) {
    const Modal m = modal(canvas, "losePanelObj", {860, 900});
    engine::GameObject& lose = m.panel;
    engine::GameObject* card = &m.card;
    caption(*card, "Title", {0.5f, 0.0f}, {0, 150}, {800, 150}, "DEFEAT", 110.0f, {1.0f, 0.45f, 0.4f, 1.0f});
    caption(*card, "Message", {0.5f, 0.0f}, {0, 300}, {780, 120}, "The challenge stays open\nwhile you are on this level.",
            44.0f, kMuted, false);
    captioned_button(*card, "btn_retry", {0.5f, 1.0f}, {0, -310}, {560, 140}, kOrange, "RETRY", 58.0f,
                     call(hud, &ChallengeUiManager::OnClickRetryBtn));
    captioned_button(*card, "btn_continue_lose", {0.5f, 1.0f}, {0, -140}, {560, 140}, kGreen, "BACK", 58.0f,
                     call(hud, &ChallengeUiManager::OnClickContinueLoseBtn));
    hud.losePanelObj = &lose;
}

}  // namespace

void build_challenge_hud(engine::Scene& scene) {
    engine::GameObject& canvas = ui_build::screen_canvas(scene, ChallengeHudCanvasName, kHudSortOrder);
    // The manager lives on its own scene object, not on the canvas. build_challenge_scene looks it
    // up by this name, so the two strings must stay the same.
    auto& hud = scene.create("ChallengeUiManager").add_component<ChallengeUiManager>();

    engine::GameObject& ingame = ui_build::fill(canvas, "ingameObj");
    hud.ingameObj = &ingame;
    hud.curCoinTxt = &counter(ingame, "coinContainerObj", {0.0f, 0.0f}, {205, 90}, "ic_coin");
    // counter returns the amount text; its parent is the container, kept so that the icon and
    // plate can be hidden along with the number.
    hud.coinContainerObj = hud.curCoinTxt->game_object().parent();
    engine::GameObject& title = ui_build::node(ingame, "Title", {0.5f, 0.0f}, {0, 215}, {460, 90});
    ui_build::panel(title, kPlate, 45.0f).raycast_target = false;
    caption(title, "Caption", {0.5f, 0.5f}, {0, 0}, {460, 90}, "CHALLENGE", 50.0f, kGold);
    // The field takes the button's parent, so switching it off also removes whatever hangs beside
    // the button there.
    hud.btn_setting = side_button(ingame, "btn_setting", {0.0f, 0.0f}, {110, 320}, "ic_settings", "SETTINGS", 28.0f,
                                  kSlate, call(hud, &ChallengeUiManager::OnClickSettingBtn))
                          .game_object()
                          .parent();

    // Groups the buy and fight buttons under one object, so they can be hidden together while the
    // title, the counter and the battle bar stay.
    engine::GameObject& controls = ui_build::fill(ingame, "gameControlObj");
    hud.gameControlObj = &controls;
    // The first group is for warriors and the second for monsters. Both list the coin button, the
    // advertisement button, the price text and the reward count text, then the two click handlers
    // in the same button order.
    buy_buttons(controls,
                {hud.addWarriorBtnObj, hud.addWarriorAdsBtnObj, hud.coinWarriorTxt, hud.rewardWarriorsCountTxt,
                 call(hud, &ChallengeUiManager::OnClickAddWarriorBtn),
                 call(hud, &ChallengeUiManager::OnClickAddWarriorAdsBtn)},
                {hud.addMonsterBtnObj, hud.addMonsterAdsBtnObj, hud.coinMonsterTxt, hud.rewardMonstersCountTxt,
                 call(hud, &ChallengeUiManager::OnClickAddMonsterBtn),
                 call(hud, &ChallengeUiManager::OnClickAddMonsterAdsBtn)});
    captioned_button(controls, "fightBtn", {0.5f, 1.0f}, {0, -150}, {360, 210}, kRed, "FIGHT", 80.0f,
                     call(hud, &ChallengeUiManager::OnClickFightBtn));
    build_battle_bar(ingame, 90.0f);  // where the coin counter was before the fight

    // The callback is a static member function, so it is passed without the manager instance.
    hud.setting_panel = &build_setting_panel(canvas, ChallengeUiManager::OnChangeShowDialogState);
    wheel_panel(canvas);  // under the result panels
    // Over the wheel: a player who only came to look leaves without spinning.
    hud.backBtnObj = &captioned_button(canvas, "backBtn", {1.0f, 0.0f}, {-160, 90}, {240, 96}, kGrey, "BACK", 46.0f,
                                       call(hud, &ChallengeUiManager::OnClickBackBtn))
                          .game_object();
    win_panel(canvas, hud);
    lose_panel(canvas, hud);
    // Built after the panels so that flying coins pass over them. It needs curCoinTxt, which the
    // counter call above has already set.
    hud.coinGeneration = &build_currency_flight(canvas, "coinGeneration", "ic_coin", hud.curCoinTxt);
    // The last child put on the canvas, so the cover lies over the rest of it. The confetti that
    // follows goes to the scene instead.
    hud.loadingPanel = &loading_cover(canvas);
    hud.confetti = &confetti(scene);
}
