/*
 * Creates the objects that each scene starts with, and lays out the overlays among them in code.
 * The overlays have canvases of their own whose sort orders stack them: toast at 100, offline
 * panel at 140, house ad at 160. Each layout function builds its widgets first and hands pointers
 * to them to the component that runs them, so a widget dropped here leaves that component's field
 * unset.
 */
#include "game/scenes/SharedObjects.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuild.h"
#include "game/ads/AdmobController.h"
#include "game/ads/ApplovinController.h"
#include "game/ads/AdsManager.h"
#include "game/ads/HouseAdScreen.h"
#include "game/ads/OfflinePanel.h"
#include "game/ads/ShareUiManager.h"
#include "game/art/GameSounds.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Toast.h"
#include "game/telemetry/GamePerformance.h"
#include "game/telemetry/RemoteConfigController.h"

namespace ui_build = engine::ui_build;

namespace {

// Registers one entry for each sound in GameSounds::levels(), using the sound's name for the first
// two fields and carrying its volume over; the third field is left empty here.
void add_sounds(engine::Scene& scene) {
    auto& sounds = scene.create("SoundManager").add_component<SoundManager>();
    for (const GameSounds::Level& sound : GameSounds::levels())
        sounds.sounds.push_back(SoundManager::Sounds{sound.name, sound.name, {}, sound.volume});
}

void add_toast(engine::Scene& scene) {
    engine::GameObject& canvas = ui_build::screen_canvas(scene, "ToastCanvas", 100);
    engine::GameObject& toast_root = ui_build::fill(canvas, "Toast");
    auto& toast = toast_root.add_component<Toast>();
    engine::GameObject& background = ui_build::node(toast_root, "Background", {0.5f, 0.8f}, {0, 0}, {400, 110});
    // The background lets presses through, so a passing message does not block the buttons beneath
    // it.
    ui_build::panel(background, {0.08f, 0.08f, 0.12f, 0.85f}, 40.0f).raycast_target = false;
    engine::GameObject& message = ui_build::fill(background, "Message");
    ui_build::label(message, "", 44.0f, glm::vec4(1.0f));
    // Toast is given the transforms of both the background and the message, so these two nodes
    // must exist before the fields are set.
    toast.backgroundTransform = background.get_component<engine::RectTransform>();
    toast.messageTransform = message.get_component<engine::RectTransform>();
}

// Over everything while the device is offline; its holder keeps it across scene loads.
void add_offline_panel(engine::Scene& scene) {
    engine::GameObject& canvas = ui_build::screen_canvas(scene, "OfflineCanvas", 140);
    // The holder sits on the canvas and not on the panel, so it stays active while the panel is
    // hidden.
    auto& holder = canvas.add_component<ShareUiManager>();
    engine::GameObject& panel = ui_build::fill(canvas, "OfflinePanel");
    // Stays a raycast target, unlike the toast's background, so the dimmed area takes presses
    // meant for the game.
    ui_build::panel(panel, {0.0f, 0.0f, 0.0f, 0.72f}, 0.0f);
    panel.add_component<OfflinePanel>();
    engine::GameObject& card = ui_build::node(panel, "Card", {0.5f, 0.5f}, {0, 0}, {880, 520});
    ui_build::panel(card, {0.13f, 0.15f, 0.24f, 1.0f}, 40.0f);
    engine::GameObject& title = ui_build::node(card, "Title", {0.5f, 0.28f}, {0, 0}, {780, 110});
    ui_build::label(title, "No connection", 72.0f, {1.0f, 0.86f, 0.3f, 1.0f}, true);
    engine::GameObject& message = ui_build::node(card, "Message", {0.5f, 0.64f}, {0, 0}, {780, 220});
    ui_build::label(message, "Mergefront needs the internet.\nThe game goes on by itself\nonce you are back online.", 42.0f,
                    {0.85f, 0.9f, 1.0f, 1.0f});
    holder.offlinePanelObj = &panel;
    // Hidden once it is complete; the holder already has its pointer and can show it later.
    panel.set_active(false);
}

// Takes no text: the caller keeps the returned Text in a HouseAdScreen field, through which it can
// be set for the ad being shown.
engine::Text& caption(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                      float font_size, glm::vec4 color, bool bold = false) {
    return ui_build::label(ui_build::node(parent, std::move(name), anchor, position, size), "", font_size, color, bold);
}

// The full-screen house ad of ad network A, drawn by the game when the SDK shows an ad.
void add_house_ad(engine::Scene& scene) {
    engine::GameObject& canvas = ui_build::screen_canvas(scene, "HouseAdCanvas", 160);
    // The screen component belongs to the canvas and the visible ad to a child panel, so hiding
    // the panel leaves the component's own object active.
    auto& screen = canvas.add_component<HouseAdScreen>();
    engine::GameObject& panel = ui_build::fill(canvas, "HouseAd");
    ui_build::panel(panel, {0.04f, 0.05f, 0.09f, 1.0f}, 0.0f);  // takes every press meant for the game beneath

    engine::GameObject& tag = ui_build::node(panel, "AdTag", {0.0f, 0.0f}, {110, 100}, {130, 70});
    ui_build::panel(tag, {1.0f, 0.82f, 0.25f, 1.0f}, 18.0f);
    ui_build::label(ui_build::fill(tag, "Caption"), "Ad", 42.0f, {0.1f, 0.1f, 0.12f, 1.0f}, true);
    screen.countdown = &caption(panel, "Countdown", {0.0f, 0.0f}, {440, 100}, {460, 80}, 46.0f, glm::vec4(1.0f), true);

    // The name comes from HouseAdScreen, so code that finds the button by that constant keeps
    // working if the name changes.
    engine::GameObject& close = ui_build::node(panel, HouseAdScreen::CloseButtonName, {1.0f, 0.0f}, {-150, 100}, {230, 96});
    ui_build::panel(close, {0.26f, 0.29f, 0.38f, 1.0f}, 48.0f);
    // No listener is added here; HouseAdScreen receives the button itself, and its caption
    // separately so that the wording can change.
    screen.closeButton = &close.add_component<engine::Button>();
    screen.closeCaption = &ui_build::label(ui_build::fill(close, "Caption"), "Skip", 42.0f, glm::vec4(1.0f), true);

    engine::GameObject& picture = ui_build::node(panel, "Picture", {0.5f, 0.38f}, {0, 0}, {900, 900});
    screen.picture = &ui_build::panel(picture, {0.2f, 0.24f, 0.36f, 1.0f}, 56.0f);
    engine::GameObject& art = ui_build::node(picture, "Art", {0.5f, 0.5f}, {0, 0}, {560, 560});
    screen.pictureIcon = &ui_build::panel(art, glm::vec4(1.0f), 0.0f);

    // Icon plate, headline and advertiser share the anchor height 0.67 and are set apart by
    // offsets. Across, the plate spans -435 to -245 and both texts span -225 to 415, a gap of 20.
    // Down, the headline spans -88 to 8 and the advertiser 16 to 80. Moving or resizing one means
    // checking these ranges again.
    engine::GameObject& plate = ui_build::node(panel, "IconPlate", {0.5f, 0.67f}, {-340, 0}, {190, 190});
    ui_build::panel(plate, {0.93f, 0.94f, 0.97f, 1.0f}, 40.0f);
    engine::GameObject& icon = ui_build::node(plate, "Icon", {0.5f, 0.5f}, {0, 0}, {150, 150});
    screen.icon = &ui_build::panel(icon, glm::vec4(1.0f), 0.0f);
    screen.headline = &caption(panel, "Headline", {0.5f, 0.67f}, {95, -40}, {640, 96}, 68.0f, glm::vec4(1.0f), true);
    // Left alignment makes the headline and the advertiser start at the same edge beside the icon,
    // whatever their lengths.
    screen.headline->h_align = engine::Text::HAlign::Left;
    screen.advertiser = &caption(panel, "Advertiser", {0.5f, 0.67f}, {95, 48}, {640, 64}, 42.0f, {0.7f, 0.75f, 0.85f, 1.0f});
    screen.advertiser->h_align = engine::Text::HAlign::Left;

    engine::GameObject& action = ui_build::node(panel, "CallToAction", {0.5f, 0.785f}, {0, 0}, {720, 150});
    ui_build::panel(action, {0.25f, 0.78f, 0.42f, 1.0f}, 75.0f);
    screen.callToAction = &ui_build::label(ui_build::fill(action, "Caption"), "", 60.0f, glm::vec4(1.0f), true);
    screen.hint = &caption(panel, "Hint", {0.5f, 0.87f}, {0, 0}, {940, 64}, 40.0f, {0.7f, 0.75f, 0.85f, 1.0f});

    engine::GameObject& bar = ui_build::node(panel, "Progress", {0.5f, 0.935f}, {0, 0}, {900, 26});
    ui_build::panel(bar, {0.16f, 0.18f, 0.26f, 1.0f}, 13.0f);
    // Only the inner fill is handed over, so the darker track behind it keeps its full length.
    screen.progress = &ui_build::panel(ui_build::fill(bar, "Fill"), {1.0f, 0.82f, 0.25f, 1.0f}, 13.0f);
    screen.panel = &panel;
}

// The ads facade, both networks' adapters, the remote configuration and their screens:
// single objects for the whole run, the first scene's copies kept.
void add_ads(engine::Scene& scene) {
    scene.create("RemoteConfigController").add_component<RemoteConfigController>();
    scene.create("AdsManager").add_component<AdsManager>();
    scene.create("AdmobController").add_component<AdmobController>();
    scene.create("ApplovinController").add_component<ApplovinController>();
    add_offline_panel(scene);
    add_house_ad(scene);
}

}  // namespace

// Runs at the start of each scene's build and creates a fresh set without looking for an earlier
// one, so dealing with duplicates is left to the objects themselves.
void add_shared_objects(engine::Scene& scene) {
    scene.create("GameManager").add_component<GameManager>();
    add_sounds(scene);
    scene.create("GamePerformance").add_component<GamePerformance>();
    add_toast(scene);
    add_ads(scene);
}
