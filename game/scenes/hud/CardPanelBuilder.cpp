#include "game/scenes/hud/CardPanelBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/VerticalLayout.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"
#include "game/scenes/hud/PanelFrame.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

// A tab button with the underline drawn while its list shows.
engine::Image& tab(engine::GameObject& body, const char* name, const char* label, float x, std::function<void()> on_click) {
    engine::Button& b = captioned_button(body, name, {0.5f, 0.0f}, {x, 50}, {340, 100}, {0.2f, 0.24f, 0.4f, 1.0f}, label,
                                         46.0f, std::move(on_click));
    engine::GameObject& line = ui_build::node(b.game_object(), "Line", {0.5f, 1.0f}, {0, -6}, {300, 10});
    engine::Image& image = ui_build::panel(line, kGold, 5.0f);
    image.raycast_target = false;
    return image;
}

engine::GameObject& list(engine::GameObject& body, const char* name) {
    engine::GameObject& viewport = ui_build::node(body, name, {0.5f, 0.0f}, {0, 130 + 520}, {720, 1040});
    ui_build::panel(viewport, {0.09f, 0.1f, 0.17f, 1.0f}, 30.0f);
    viewport.get_component<engine::RectTransform>()->clip_children = true;
    auto& scroll = viewport.add_component<engine::ScrollList>();
    engine::GameObject& content = ui_build::fill(viewport, "Content");
    content.add_component<engine::VerticalLayout>().fit_height = true;
    scroll.content = content.get_component<engine::RectTransform>();
    return viewport;
}

}  // namespace

void build_card_panel(engine::GameObject& canvas, UiManager& hud) {
    const PanelFrame frame = panel_frame(canvas, "card_panel", "MY CARDS", {860, 1460}, "btn_close_card_panel");
    frame.close.on_click.add_listener(call(hud, &UiManager::btn_close_card_panel));
    hud.line_monster = &tab(frame.body, "btn_show_monsters", "MONSTERS", -180, call(hud, &UiManager::btn_show_monsters));
    hud.line_warrior = &tab(frame.body, "btn_show_warriors", "WARRIORS", 180, call(hud, &UiManager::btn_show_warriors));
    hud.scroll_monster = &list(frame.body, "scroll_monster");
    hud.scroll_warrior = &list(frame.body, "scroll_warrior");
    hud.scroll_warrior->set_active(false);
    hud.line_warrior->game_object().set_active(false);
    hud.card_panel = &frame.panel;
}
