/*
 * Composes panel pieces from ui_build: a node places an object, a panel or label gives it a face,
 * and the piece is returned for its owner to fill or bind. Anchors are fractions of the parent and
 * positions are offsets from there with y growing downwards, so {1, 0} with {-80, 80} lies inside
 * the top right corner. The modal uses caption and button itself, so changing those changes modals
 * too.
 */
#include "game/scenes/PanelWidgets.h"

#include "game/scenes/UiBuild.h"

namespace panel_widgets {

Modal modal(engine::GameObject& canvas, std::string name, glm::vec2 card_size, std::string title, std::string close_name) {
    engine::GameObject& screen = ui_build::fill(canvas, std::move(name));
    ui_build::panel(screen, {0.0f, 0.0f, 0.0f, 0.7f}, 0.0f);
    engine::GameObject& card = ui_build::node(screen, "Card", {0.5f, 0.5f}, {0, 0}, card_size);
    ui_build::panel(card, kCard, 48.0f);
    // The 260 taken off leaves 130 units on each side of the centred title, the right-hand one for
    // the close button: a card 900 wide gets a title 640 wide.
    caption(card, "Title", {0.5f, 0.0f}, {0, 80}, {card_size.x - 260, 110}, std::move(title), 76.0f, kGold);
    engine::Button& close = button(card, std::move(close_name), {1.0f, 0.0f}, {-80, 80}, {104, 104},
                                   {0.85f, 0.3f, 0.32f, 1.0f}, "X", 56.0f, {});
    screen.set_active(false);
    return {&screen, &card, &close};
}

engine::Text& caption(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                      std::string text, float font_size, glm::vec4 color, bool bold) {
    return ui_build::label(ui_build::node(parent, std::move(name), anchor, position, size), std::move(text), font_size, color,
                           bold);
}

engine::Image& icon(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, float size,
                    std::string icon_name) {
    engine::GameObject& o = ui_build::node(parent, std::move(name), anchor, position, {size, size});
    engine::Image& image = ui_build::panel(o, glm::vec4(1.0f), 0.0f);
    image.icon = std::move(icon_name);
    image.raycast_target = false;
    return image;
}

engine::Button& button(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                       glm::vec4 color, std::string text, float font_size, std::function<void()> click) {
    engine::GameObject& o = ui_build::node(parent, std::move(name), anchor, position, size);
    // The shorter side sets the rounding: a 300 by 100 button gets a radius of 30.
    ui_build::panel(o, color, std::min(size.x, size.y) * 0.3f);
    auto& b = o.add_component<engine::Button>();
    // An empty function is not registered, since calling one would throw; modal relies on this for
    // its unbound close button.
    if (click) b.on_click.add_listener(std::move(click));
    if (!text.empty()) caption(o, "Caption", {0.5f, 0.5f}, {0, 0}, size, std::move(text), font_size);
    return b;
}

engine::Image& bar(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                   glm::vec4 fill_color) {
    engine::GameObject& track = ui_build::node(parent, std::move(name), anchor, position, size);
    ui_build::panel(track, kTrack, size.y * 0.5f).raycast_target = false;
    // Taking 8 off both sides leaves a rim of 4 around the fill: a 600 by 40 track with radius 20
    // holds a 592 by 32 fill with radius 16. The height must therefore stay above 8.
    engine::GameObject& fill = ui_build::node(track, "Fill", {0.5f, 0.5f}, {0, 0}, size - glm::vec2(8.0f));
    engine::Image& image = ui_build::panel(fill, fill_color, (size.y - 8.0f) * 0.5f);
    image.raycast_target = false;
    image.fill_amount = 0.0f;
    return image;
}

engine::GameObject& badge(engine::GameObject& parent, float size) {
    engine::GameObject& dot = ui_build::node(parent, "Badge", {1.0f, 0.0f}, {-size * 0.3f, size * 0.3f}, {size, size});
    ui_build::panel(dot, {0.95f, 0.22f, 0.25f, 1.0f}, size * 0.5f).raycast_target = false;
    caption(dot, "Mark", {0.5f, 0.5f}, {0, 0}, {size, size}, "!", size * 0.7f);
    dot.set_active(false);
    return dot;
}

}  // namespace panel_widgets
