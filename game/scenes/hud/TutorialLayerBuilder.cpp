#include "game/scenes/hud/TutorialLayerBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

// Where the challenge button stands (side buttons): the pointer's copy lies exactly over
// it, above the dimming, as the tutorial buy buttons lie over the buy buttons.
constexpr glm::vec2 kChallengeAnchor{1.0f, 0.0f}, kChallengeAt{-110, 340};

// A short line of advice on a plate, letting presses through; returns its text.
engine::Text& advice(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                     const char* text) {
    engine::GameObject& plate = ui_build::node(parent, name, anchor, position, size);
    ui_build::panel(plate, kPlate, size.y * 0.5f).raycast_target = false;
    return caption(plate, "Caption", {0.5f, 0.5f}, {0, 0}, size, text, 40.0f, kGold);
}

// A tutorial buy button: the family's coin face over the real one, and what to do above it.
void tutorial_buy_button(engine::GameObject& container, bool warriors, UiManager& hud) {
    const CoinFace face =
        coin_face(container, warriors ? "addWarriorTutorialBtn" : "addMonsterTutorialBtn", warriors,
                  buy_button_anchor(warriors), buy_button_position(warriors),
                  call(hud, warriors ? &UiManager::OnClickAddWarriorTutorialBtn : &UiManager::OnClickAddMonsterTutorialBtn));
    advice(face.button.game_object(), "Advice", {0.5f, 0.0f}, {warriors ? 90.0f : -90.0f, -80}, {460, 80},
           warriors ? "Buy a warrior!" : "Buy a monster!");
    face.button.game_object().set_active(false);
    (warriors ? hud.addWarriorTutorialBtn : hud.addMonsterTutorialBtn) = &face.button;
    (warriors ? hud.addWarriorTutorialPriceTxt : hud.addMonsterTutorialPriceTxt) = &face.price;
}

// The pointer: a copy of the challenge button in a gold ring, a hand pointing at it and the advice.
void challenge_pointer(engine::GameObject& container, UiManager& hud) {
    engine::GameObject& pointer = ui_build::fill(container, "challengeBtnTutorialObj");
    engine::GameObject& ring = ui_build::node(pointer, "Ring", kChallengeAnchor, kChallengeAt, {196, 176});
    ui_build::panel(ring, kGold, 52.0f).raycast_target = false;
    side_button(pointer, "challengeBtnTutorial", kChallengeAnchor, kChallengeAt, "ic_cup", "CHALLENGE", 24.0f,
                {0.85f, 0.3f, 0.35f, 1.0f}, call(hud, &UiManager::OnClickChallengeBtnTutorial));
    // The hand below the button, its finger on the button's lower edge.
    icon(pointer, "Hand", kChallengeAnchor, kChallengeAt + glm::vec2(16, 140), 130.0f, "ic_hand");
    advice(pointer, "Advice", kChallengeAnchor, kChallengeAt + glm::vec2(-300, 250), {560, 80}, "A challenge is open!");
    pointer.set_active(false);
    hud.challengeBtnTutorialObj = &pointer;
}

}  // namespace

void build_tutorial_layer(engine::GameObject& ingame, UiManager& hud) {
    engine::GameObject& layer = ui_build::fill(ingame, "TutorialLayer");
    hud.canvasRectTransform = layer.get_component<engine::RectTransform>();

    // Dims the game and takes every press meant for what lies beneath.
    engine::GameObject& container = ui_build::fill(layer, "tutorialContainerObj");
    ui_build::panel(container, {0.02f, 0.03f, 0.08f, 0.62f}, 0.0f);
    tutorial_buy_button(container, true, hud);
    tutorial_buy_button(container, false, hud);
    challenge_pointer(container, hud);
    container.set_active(false);
    hud.tutorialContainerObj = &container;

    // What the hand shows, where the fight button stands (hidden while the hand shows),
    // clear of the creatures and their bars; the step sets its words.
    engine::Text& hand_advice = advice(layer, "handAdvice", {0.5f, 1.0f}, {0, -150}, {940, 96}, "");
    hand_advice.game_object().parent()->set_active(false);
    hud.handAdviceTxt = &hand_advice;

    // The hand moves in the layer's pixels, its fingertip on the point.
    engine::GameObject& hand = ui_build::node(layer, "handObj", {0.0f, 0.0f}, {0, 0}, {170, 170});
    hand.get_component<engine::RectTransform>()->pivot = {0.38f, 0.01f};
    engine::Image& picture = ui_build::panel(hand, glm::vec4(1.0f), 0.0f);
    picture.icon = "ic_hand";
    picture.raycast_target = false;
    hand.set_active(false);
    hud.handObj = &hand;
}
