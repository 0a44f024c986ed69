#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleEffect.h"

// The pieces both HUDs are built of: buttons, captions, counters, the buy buttons of a
// family, modal cards, the loading cover and the confetti, in one look.
namespace hud_widgets {

inline constexpr int HudSortOrder = 10;  // over the board's world canvases, under toasts, ads and the offline panel

inline const glm::vec4 Ink{0.12f, 0.13f, 0.2f, 1.0f};
inline const glm::vec4 Gold{1.0f, 0.84f, 0.3f, 1.0f};
inline const glm::vec4 Plate{0.1f, 0.12f, 0.22f, 0.82f};
inline const glm::vec4 Card{0.14f, 0.16f, 0.27f, 1.0f};
inline const glm::vec4 Green{0.25f, 0.75f, 0.4f, 1.0f};
inline const glm::vec4 Orange{0.93f, 0.5f, 0.2f, 1.0f};
inline const glm::vec4 Grey{0.35f, 0.38f, 0.5f, 1.0f};
inline const glm::vec4 Red{0.88f, 0.24f, 0.28f, 1.0f};
inline const glm::vec4 Pale{0.75f, 0.8f, 0.95f, 1.0f};

// A button with a rounded face that runs `on_click` (none: its owner adds its own listeners).
engine::Button& button(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                       glm::vec4 color, std::function<void()> on_click);

// An operation of a HUD that may be gone when it is called: then nothing happens.
template <class Hud>
std::function<void()> bind(Hud& hud, void (Hud::*operation)()) {
    const engine::Handle<Hud> target = &hud;
    return [target, operation] {
        if (target) (target.get()->*operation)();
    };
}

template <class Hud>
engine::Button& button(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                       glm::vec4 color, Hud& hud, void (Hud::*operation)()) {
    return button(parent, std::move(name), anchor, position, size, color, bind(hud, operation));
}

engine::Text& caption(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                      std::string text, float font_size, glm::vec4 color = glm::vec4(1.0f), bool bold = true);

// A button with a centred caption over its whole face.
template <class Hud>
engine::Button& captioned_button(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                                 glm::vec2 size, glm::vec4 color, std::string text, float font_size, Hud& hud,
                                 void (Hud::*operation)()) {
    engine::Button& b = button(parent, std::move(name), anchor, position, size, color, hud, operation);
    caption(b.game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, size, std::move(text), font_size);
    return b;
}

// A balance on a dark plate with its icon in front; returns its number.
engine::Text& counter(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, const char* icon);

// One family's buy button: the coin face with its price, and the advertisement face
// (greyed while no advertisement is ready), of which one shows.
struct BuyButton {
    engine::GameObject* coin_face;
    engine::GameObject* ads_face;
    engine::Text* price;
    engine::Text* reward;
};
BuyButton buy_button(engine::GameObject& parent, bool warriors, glm::vec2 anchor, glm::vec2 position,
                     std::function<void()> buy_with_coins, std::function<void()> buy_with_ads);

// A dimmed full-screen panel with a card in its middle; hidden until shown.
engine::GameObject& modal(engine::GameObject& canvas, std::string name, glm::vec2 card_size, engine::GameObject*& card);

// The cover shown while another scene loads; hidden until then.
engine::GameObject& loading_panel(engine::GameObject& canvas);

// The burst over the board on a win.
engine::ParticleEffect& confetti(engine::Scene& scene);

}  // namespace hud_widgets
