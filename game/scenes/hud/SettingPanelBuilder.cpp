/*
 * Builds the settings card from the common panel frame and puts a SettingUi on its root, which
 * receives the presses of both toggles and of the close button. The caller supplies the signal
 * that SettingUi uses to report the dialog state, so the same code serves different HUDs. The
 * UiManager overload only picks the signal and stores the resulting panel.
 */
#include "game/scenes/hud/SettingPanelBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/SettingUi.h"
#include "game/hud/UiManager.h"
#include "game/scenes/hud/PanelFrame.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

// One setting's row: its icon and name, and a toggle whose child 0 is the "on" face, child 1 the "off" face.
engine::GameObject& toggle_row(engine::GameObject& body, const char* name, const char* icon, const char* label, float y,
                               std::function<void()> on_click) {
    // With a height of 150, rows centred at 110 and 290 cover 35 to 185 and 215 to 365, which fits
    // the body's 400 units with 30 between them.
    engine::GameObject& row = ui_build::node(body, std::string(label) + "Row", {0.5f, 0.0f}, {0, y}, {640, 150});
    ui_build::panel(row, {0.09f, 0.1f, 0.17f, 1.0f}, 40.0f).raycast_target = false;
    engine::GameObject& picture = ui_build::node(row, "Icon", {0.0f, 0.5f}, {80, 0}, {96, 96});
    engine::Image& image = ui_build::panel(picture, glm::vec4(1.0f), 0.0f);
    image.icon = icon;
    image.raycast_target = false;
    engine::Text& text = caption(row, "Caption", {0.0f, 0.5f}, {290, 0}, {300, 80}, label, 42.0f);
    text.h_align = engine::Text::HAlign::Left;

    // The button itself is transparent because the two faces filling it supply the look. The faces
    // ignore raycasts, so the press reaches the button.
    engine::Button& toggle = button(row, name, {1.0f, 0.5f}, {-105, 0}, {170, 96}, {0, 0, 0, 0}, std::move(on_click));
    const auto face = [&](const char* face_name, glm::vec4 color, const char* word) {
        engine::GameObject& f = ui_build::fill(toggle.game_object(), face_name);
        ui_build::panel(f, color, 48.0f).raycast_target = false;
        caption(f, "Caption", {0.5f, 0.5f}, {0, 0}, {170, 96}, word, 44.0f);
    };
    // Creation order sets the child index, so swapping these two calls would show each state with
    // the other's face.
    face("On", kGreen, "ON");
    face("Off", {0.4f, 0.42f, 0.5f, 1.0f}, "OFF");
    return toggle.game_object();
}

}  // namespace

engine::GameObject& build_setting_panel(engine::GameObject& canvas, engine::Signal<bool>& dialogState) {
    const PanelFrame frame = panel_frame(canvas, "setting_panel", "SETTINGS", {820, 620}, "btn_close_setting");
    auto& settings = frame.panel.add_component<SettingUi>();
    // Only the address is kept, so the signal must outlive the panel.
    settings.OnChangeShowDialogState = &dialogState;
    // The handler is added here because SettingUi lives on the panel that panel_frame has just
    // returned, and did not exist when the button was made.
    frame.close.on_click.add_listener(call(settings, &SettingUi::btn_close));
    settings.btn_snd = &toggle_row(frame.body, "btn_snd", "ic_sound", "SOUND", 110, call(settings, &SettingUi::btn_sound));
    settings.btn_vibra =
        &toggle_row(frame.body, "btn_vibra", "ic_vibration", "VIBRATION", 290, call(settings, &SettingUi::btn_vibration));
    return frame.panel;
}

void build_setting_panel(engine::GameObject& canvas, UiManager& hud) {
    // The signal is a static member of UiManager, so it does not depend on the lifetime of this
    // hud.
    hud.setting_panel = &build_setting_panel(canvas, UiManager::OnChangeShowDialogState);
}
