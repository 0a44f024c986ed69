/*
 * Lays out the common shell of a panel from the card size alone and returns references to its
 * parts, which the scene owns. The close button is created without a handler, so the caller must
 * add one before it does anything.
 */
#include "game/scenes/hud/PanelFrame.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "game/hud/HudWidgets.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

PanelFrame panel_frame(engine::GameObject& canvas, std::string name, std::string title, glm::vec2 card_size,
                       std::string close_name) {
    const Modal modal_panel = modal(canvas, std::move(name), card_size);
    caption(modal_panel.card, "Title", {0.5f, 0.0f}, {0, 90}, {card_size.x - 240, 110}, std::move(title), 80.0f, kGold);
    engine::Button& close = captioned_button(modal_panel.card, std::move(close_name), {1.0f, 0.0f}, {-80, 80}, {110, 110},
                                             {0.85f, 0.3f, 0.35f, 1.0f}, "X", 60.0f, {});
    // Half of the button's 110 units, which makes it round.
    close.get_component<engine::Image>()->corner_radius = 55.0f;
    // The body starts 180 below the card's top and ends 40 above its bottom. For a card 620 high
    // it is 400 high and centred at 380, covering 180 to 580.
    engine::GameObject& body = ui_build::node(modal_panel.card, "Body", {0.5f, 0.0f}, {0, 180 + (card_size.y - 220) / 2},
                                              {card_size.x - 60, card_size.y - 220});
    return {modal_panel.panel, body, close};
}
