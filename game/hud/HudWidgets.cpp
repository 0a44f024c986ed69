#include "game/hud/HudWidgets.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"

namespace ui_build = engine::ui_build;

namespace hud_widgets {

engine::Button& button(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, glm::vec4 color, std::function<void()> on_click) {
    engine::GameObject& o = ui_build::node(parent, std::move(name), anchor, position, size);
    ui_build::panel(o, color, size.y * 0.3f);
    auto& b = o.add_component<engine::Button>();
    b.on_click.add_listener(std::move(on_click));
    return b;
}

engine::Button& captioned_button(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                                 glm::vec2 size, glm::vec4 color, std::string text, float font_size,
                                 std::function<void()> on_click) {
    engine::Button& b = button(parent, std::move(name), anchor, position, size, color, std::move(on_click));
    caption(b.game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, size, std::move(text), font_size);
    return b;
}

engine::Text& caption(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, std::string text, float font_size, glm::vec4 color, bool bold) {
    return ui_build::label(ui_build::node(parent, std::move(name), anchor, position, size), std::move(text), font_size,
                           color, bold);
}

engine::Text& counter(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                      const char* icon) {
    engine::GameObject& plate = ui_build::node(parent, std::move(name), anchor, position, {330, 96});
    ui_build::panel(plate, kPlate, 48.0f).raycast_target = false;
    engine::GameObject& badge = ui_build::node(plate, "Icon", {0.0f, 0.5f}, {52, 0}, {78, 78});
    engine::Image& picture = ui_build::panel(badge, glm::vec4(1.0f), 0.0f);
    picture.icon = icon;
    picture.raycast_target = false;
    return caption(plate, "Value", {0.5f, 0.5f}, {40, 0}, {230, 90}, "0", 50.0f);
}

Modal modal(engine::GameObject& parent, std::string name, glm::vec2 card_size) {
    engine::GameObject& panel = ui_build::fill(parent, std::move(name));
    ui_build::panel(panel, {0.0f, 0.0f, 0.0f, 0.66f}, 0.0f);
    engine::GameObject& card = ui_build::node(panel, "Card", {0.5f, 0.5f}, {0, 0}, card_size);
    ui_build::panel(card, kCard, 48.0f);
    panel.set_active(false);
    return {panel, card};
}

}  // namespace hud_widgets
