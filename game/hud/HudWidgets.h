#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleEffect.h"

// The widgets every HUD panel of both modes is built from, in the game's colours.
namespace engine {
class ScrollList;
}

namespace hud_widgets {

inline constexpr int kHudSortOrder = 10;  // over the board's world canvases, under toasts, ads and the offline panel

inline constexpr glm::vec4 kInk{0.12f, 0.13f, 0.2f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.84f, 0.3f, 1.0f};
inline constexpr glm::vec4 kPlate{0.1f, 0.12f, 0.22f, 0.82f};
inline constexpr glm::vec4 kCard{0.14f, 0.16f, 0.27f, 1.0f};
inline constexpr glm::vec4 kGreen{0.25f, 0.75f, 0.4f, 1.0f};
inline constexpr glm::vec4 kOrange{0.93f, 0.5f, 0.2f, 1.0f};
inline constexpr glm::vec4 kMuted{0.75f, 0.8f, 0.95f, 1.0f};
inline constexpr glm::vec4 kRow{0.19f, 0.21f, 0.34f, 1.0f};
inline constexpr glm::vec4 kBlue{0.24f, 0.52f, 0.92f, 1.0f};
inline constexpr glm::vec4 kPurple{0.55f, 0.35f, 0.85f, 1.0f};
inline constexpr glm::vec4 kSlate{0.32f, 0.4f, 0.62f, 1.0f};
inline constexpr glm::vec4 kGrey{0.38f, 0.4f, 0.48f, 1.0f};
inline constexpr glm::vec4 kTrack{0.08f, 0.09f, 0.15f, 1.0f};

// A click handler that runs one of the HUD's operations while the HUD lives: a button
// can outlast the HUD by a frame when the scene is swapped.
template <class Hud>
std::function<void()> call(Hud& hud, void (Hud::*operation)()) {
    const engine::Handle<Hud> target = &hud;
    return [target, operation] {
        if (target) (target.get()->*operation)();
    };
}

// A button with a rounded face; with no handler, its owner adds its own listeners.
engine::Button& button(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, glm::vec4 color, std::function<void()> on_click);
// A button with one caption across its face.
engine::Button& captioned_button(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                                 glm::vec2 size, glm::vec4 color, std::string text, float font_size,
                                 std::function<void()> on_click);
// A text on its own object.
engine::Text& caption(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, std::string text, float font_size, glm::vec4 color = glm::vec4(1.0f),
                      bool bold = true);
// A balance on a dark plate with its icon in front; returns the number's text.
engine::Text& counter(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                      const char* icon);
// A dimmed full-screen panel that takes every press meant for what lies beneath, with a
// card in its middle; hidden until shown.
struct Modal {
    engine::GameObject& panel;
    engine::GameObject& card;
};
Modal modal(engine::GameObject& parent, std::string name, glm::vec2 card_size);
// A panel card's title across its top.
engine::Text& title(engine::GameObject& card, std::string text);
// The red X in a panel card's top right corner.
engine::Button& close_button(engine::GameObject& card, std::string name, std::function<void()> on_click);
// One of the game's drawn icons (or a creature's picture, "monster_7"), letting presses through.
engine::Image& icon(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, float size,
                    std::string icon_name);
// A track with a fill; the returned image's fill_amount is the bar's share, 0 to start with.
engine::Image& bar(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                   glm::vec4 fill_color);
// A list that scrolls under the finger inside a dark well; returns the object its rows go into
// (stacked top to bottom, `spacing` apart) and sets `scroll` to the list.
engine::GameObject& scroll_list(engine::GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                                float spacing, engine::ScrollList*& scroll);
// A red dot with a "!" in the top right corner of `parent`; hidden until shown.
engine::GameObject& badge(engine::GameObject& parent, float size);

// A family's coin face: its name over the price plate (the price text is left empty).
struct CoinFace {
    engine::Button& button;
    engine::Text& price;
};
CoinFace coin_face(engine::GameObject& parent, std::string name, bool warriors, glm::vec2 anchor, glm::vec2 position,
                   std::function<void()> on_click);

// Where a family's buy button stands on a HUD's controls: warriors bottom left, monsters
// bottom right. What stands in its place (a hot reward) stands there too.
glm::vec2 buy_button_anchor(bool warriors);
glm::vec2 buy_button_position(bool warriors);
// The HUD fields one family's buy button fills, and what its two faces do.
struct BuyButtonWiring {
    engine::Handle<engine::GameObject>& coin_face;
    engine::Handle<engine::GameObject>& ads_face;
    engine::Handle<engine::Text>& price;
    engine::Handle<engine::Text>& reward;
    std::function<void()> buy_with_coins;
    std::function<void()> buy_with_ads;
};
// Both families' buy buttons on a HUD's controls, each in its place.
void buy_buttons(engine::GameObject& controls, BuyButtonWiring warriors, BuyButtonWiring monsters);

// A side button of the HUD with an icon over a short caption; returns the icon's image.
engine::Image& side_button(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                           const char* icon, const char* label, float label_size, glm::vec4 color,
                           std::function<void()> on_click);

// The cover shown while the next scene loads; hidden until then. Built last, it lies over every other panel.
engine::GameObject& loading_cover(engine::GameObject& canvas);

// The burst over the board on a win.
engine::ParticleEffect& confetti(engine::Scene& scene);

}  // namespace hud_widgets
