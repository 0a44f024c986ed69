/*
 * Feeds simulated pointer events through whole engine frames and checks which button or toggle
 * gets the click and what the event system's static queries answer. Press, move and release each
 * queue one event and step the engine once, so an expectation sees what a finished frame left
 * behind, and a tap takes two frames. Clicks land in a map keyed by button name, so buttons that
 * share a name share a count. Where targets overlap, a later sibling or a higher canvas sort order
 * wins.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

class EventSystemTest : public ::testing::Test, protected test::UiScene {};

TEST_F(EventSystemTest, PressAndReleaseInsideClicksOnce) {
    Button& play = button(canvas, "Play", {100, 100, 200, 100});
    EXPECT_EQ(play.target(), play.get_component<Image>());  // what the renderer darkens
    press({150, 150});
    EXPECT_TRUE(play.is_pressed());
    EXPECT_EQ(clicks["Play"], 0);
    move({290, 190});  // still inside
    release({290, 190});
    EXPECT_EQ(clicks["Play"], 1);
    EXPECT_FALSE(play.is_pressed());
    // Two frames without input: a release already handled must not count again.
    engine.step();
    engine.step();
    EXPECT_EQ(clicks["Play"], 1);
}

TEST_F(EventSystemTest, ReleaseOutsideOrOnAnotherButtonDoesNotClick) {
    Button& play = button(canvas, "Play", {100, 100, 200, 100});
    button(canvas, "Shop", {100, 300, 200, 100});
    press({150, 150});
    // y 250 lies in the gap between Play, which ends at 200, and Shop, which starts at 300.
    move({150, 250});
    EXPECT_FALSE(play.is_pressed());  // the finger left it
    release({150, 250});
    press({150, 150});
    release({150, 350});
    press({150, 350});  // a press that began elsewhere
    move({150, 150});
    release({150, 150});
    EXPECT_EQ(clicks["Play"], 0);
    EXPECT_EQ(clicks["Shop"], 0);
}

TEST_F(EventSystemTest, ANonInteractableButtonNeitherClicksNorLetsThePressThrough) {
    button(canvas, "Behind", {0, 0, 500, 500});
    Button& locked = button(canvas, "Locked", {100, 100, 100, 100});
    locked.interactable = false;
    // Locked is the later sibling, so it lies over Behind. It swallows the press instead of
    // passing it down, and the UI still owns the pointer.
    press({150, 150});
    EXPECT_FALSE(locked.is_pressed());
    EXPECT_TRUE(EventSystem::pointer_captured_by_ui());
    release({150, 150});
    EXPECT_EQ(clicks["Locked"], 0);
    EXPECT_EQ(clicks["Behind"], 0);

    locked.interactable = true;
    press({150, 150});
    EXPECT_TRUE(locked.is_pressed());
    // interactable counts at release too: a button locked between press and release gives no
    // click.
    locked.interactable = false;  // locked while held
    release({150, 150});
    EXPECT_EQ(clicks["Locked"], 0);
}

TEST_F(EventSystemTest, TheTopmostTargetTakesThePress) {
    button(canvas, "Earlier", {0, 0, 300, 300});
    button(canvas, "Later", {100, 100, 300, 300});  // later sibling: drawn over Earlier
    GameObject& popup = make_canvas("Popup", 5);
    button(popup, "OverEverything", {250, 250, 100, 100});
    GameObject& under = make_canvas("Under", -1);
    button(under, "UnderEverything", {0, 0, 1080, 1920});

    // Each point adds one more overlap: (50, 50) has Earlier over UnderEverything, (150, 150) adds
    // Later, and (275, 275) adds the popup's button, which spans 250 to 350. At (1000, 1000) only
    // the canvas with sort order -1 has a target.
    tap({50, 50});
    tap({150, 150});
    tap({275, 275});
    tap({1000, 1000});
    // Comparing the whole map also rules out stray clicks. It works because nothing read
    // clicks[...] beforehand, which would have inserted a zero entry.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Earlier", 1}, {"Later", 1}, {"OverEverything", 1}, {"UnderEverything", 1}}));
}

TEST_F(EventSystemTest, APressOnAChildGraphicClicksTheButtonAboveIt) {
    Button& buy = button(canvas, "Buy", {100, 100, 300, 120});
    panel(buy.game_object(), "CoinIcon", {10, 10, 60, 60});
    GameObject& label = buy.game_object().add_child("Label");
    test::UiScene::place(label, {0, 0, 300, 120});
    label.add_component<Text>().text = "BUY";  // lets the pointer through to the button
    // The icon covers 110 to 170 on the canvas, so this tap hits it; the next is beyond it, where
    // only the label lies over the button.
    tap({130, 130});
    tap({300, 160});
    EXPECT_EQ(clicks["Buy"], 2);
}

TEST_F(EventSystemTest, InactiveObjectsAreNotHit) {
    button(canvas, "Behind", {0, 0, 500, 500});
    GameObject& hidden_panel = panel(canvas, "HiddenPanel", {0, 0, 500, 500});
    button(hidden_panel, "Close", {0, 0, 100, 100});
    // Switching off the parent also takes Close out of hit testing, though Close itself was never
    // switched off.
    hidden_panel.set_active(false);
    Button& off = button(canvas, "Off", {200, 200, 100, 100});
    off.game_object().set_active(false);

    tap({50, 50});
    tap({250, 250});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Behind", 2}}));
}

TEST_F(EventSystemTest, PointerOverUiFollowsRaycastTargets) {
    panel(canvas, "Blocker", {0, 0, 400, 400}).get_component<Image>()->color.a = 0.0f;  // invisible still blocks
    panel(canvas, "Decoration", {500, 500, 100, 100}).get_component<Image>()->raycast_target = false;

    move({100, 100});
    EXPECT_TRUE(EventSystem::pointer_over_ui());
    move({550, 550});
    EXPECT_FALSE(EventSystem::pointer_over_ui());
    move({900, 900});
    EXPECT_FALSE(EventSystem::pointer_over_ui());
}

TEST_F(EventSystemTest, APressThatBeganOnUiStaysCapturedUntilReleased) {
    button(canvas, "Play", {0, 0, 200, 200});
    press({100, 100});
    EXPECT_TRUE(EventSystem::pointer_captured_by_ui());
    move({800, 800});  // dragged off the UI: still the UI's press
    EXPECT_TRUE(EventSystem::pointer_captured_by_ui());
    release({800, 800});
    // Capture outlasts the release by the rest of that frame, so code that reads the release there
    // still knows the UI owned it; the next frame clears it.
    EXPECT_TRUE(EventSystem::pointer_captured_by_ui());
    engine.step();
    EXPECT_FALSE(EventSystem::pointer_captured_by_ui());

    press({800, 800});  // a press on the board
    EXPECT_FALSE(EventSystem::pointer_captured_by_ui());
    // Ownership is settled at the press: dragging a board press over Play doesn't hand it to the
    // UI.
    move({100, 100});
    EXPECT_FALSE(EventSystem::pointer_captured_by_ui());
}

// The board asks during its own Update, which may run before the event system's.
TEST_F(EventSystemTest, CaptureIsKnownToBehavioursThatRunBeforeTheEventSystem) {
    struct Board final : Behaviour {
        void Update() override {
            if (::engine::input().pointer_pressed()) captured_on_press = EventSystem::pointer_captured_by_ui();
        }
        bool captured_on_press = false;
    };
    // The fixture's event system was created before Board, so it is replaced by one created after
    // it, which puts Board's Update first. The step below completes the swap before any input
    // arrives.
    EventSystem::current()->game_object().destroy();
    auto& board = engine.active_scene().create("Board").add_component<Board>();
    engine.active_scene().create("LateEventSystem").add_component<EventSystem>();
    engine.step();
    button(canvas, "Play", {0, 0, 200, 200});
    press({100, 100});
    EXPECT_TRUE(board.captured_on_press);
    release({100, 100});
    EXPECT_EQ(clicks["Play"], 1);
}

TEST_F(EventSystemTest, FindButtonGivesTheOneATapReachesAndTappingItClicks) {
    GameObject& shop = panel(canvas, "ShopPanel", {0, 0, 1080, 1920});
    button(shop, "CloseButton", {900, 100, 100, 100});
    GameObject& popup = make_canvas("Popup", 1);
    panel(popup, "Dim", {0, 0, 1080, 1920});  // covers the shop
    Button& front = button(popup, "CloseButton", {500, 500, 100, 100});
    GameObject& hidden = panel(canvas, "HiddenPanel", {0, 0, 100, 100});
    button(hidden, "CloseButton", {0, 0, 100, 100});
    hidden.set_active(false);

    // Of the three buttons with this name, the shop's lies under Dim and the hidden one is
    // inactive, so the bare name resolves to the popup's.
    EXPECT_EQ(EventSystem::find_button("CloseButton"), &front);
    // The only one by that path, though the popup hides it.
    EXPECT_EQ(EventSystem::find_button("ShopPanel/CloseButton"), shop.find("CloseButton")->get_component<Button>());
    EXPECT_EQ(EventSystem::find_button("HiddenPanel/CloseButton"), nullptr);
    EXPECT_EQ(EventSystem::find_button("NoSuchButton"), nullptr);

    const auto center = EventSystem::button_center("CloseButton");
    ASSERT_TRUE(center.has_value());
    EXPECT_EQ(*center, glm::vec2(550, 550));
    tap(*center);
    tap(*EventSystem::button_center("ShopPanel/CloseButton"));  // lands on the popup's dim
    // All three buttons add to this one count, so 1 means the shop's covered button got nothing.
    EXPECT_EQ(clicks["CloseButton"], 1);
}

TEST_F(EventSystemTest, ToggleFlipsItsFacesThenReportsAndClicks) {
    GameObject& sound = panel(canvas, "SoundToggle", {0, 0, 200, 100});
    GameObject& on = panel(sound, "On", {0, 0, 200, 100});
    GameObject& off = panel(sound, "Off", {0, 0, 200, 100});
    auto& toggle = sound.add_component<Toggle>();
    toggle.on_face = &on;
    toggle.off_face = &off;
    // The state is set before the listeners are added, so reported holds only what the taps cause.
    toggle.set_is_on(true, false);
    std::vector<bool> reported;
    toggle.on_value_changed.add_listener([&](bool value) { reported.push_back(value); });
    int clicked = 0;
    toggle.on_click.add_listener([&] { ++clicked; });
    EXPECT_TRUE(on.active_self());
    EXPECT_FALSE(off.active_self());

    tap({100, 50});  // lands on a face: the toggle above it takes it
    EXPECT_FALSE(toggle.is_on());
    EXPECT_FALSE(on.active_self());
    EXPECT_TRUE(off.active_self());
    tap({100, 50});
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(EventSystem::find_button("SoundToggle"), &toggle);
}

TEST_F(EventSystemTest, ListenersMayClearTheirButtonDuringTheClick) {
    Button& once = button(canvas, "Once", {0, 0, 100, 100});
    // The listener empties the list it is being called from, itself included. The counting
    // listener was added first, so the first tap counts once and the second finds nobody to call.
    once.on_click.add_listener([&] { once.on_click.remove_all_listeners(); });
    tap({50, 50});
    tap({50, 50});
    EXPECT_EQ(clicks["Once"], 1);
    EXPECT_EQ(once.on_click.listener_count(), 0u);
}

}  // namespace
}  // namespace engine
