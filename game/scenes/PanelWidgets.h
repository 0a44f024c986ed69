#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The pieces the main scene's panels are laid out with: a dimmed screen with a card, a
// title with a close button, captions, icons, buttons, progress bars and tabs, all in
// one palette.
namespace panel_widgets {

inline const glm::vec4 kInk{0.12f, 0.13f, 0.2f, 1.0f};
inline const glm::vec4 kGold{1.0f, 0.84f, 0.3f, 1.0f};
inline const glm::vec4 kCard{0.14f, 0.16f, 0.27f, 1.0f};
inline const glm::vec4 kRow{0.19f, 0.21f, 0.34f, 1.0f};
inline const glm::vec4 kMuted{0.72f, 0.76f, 0.9f, 1.0f};
inline const glm::vec4 kGreen{0.25f, 0.75f, 0.4f, 1.0f};
inline const glm::vec4 kBlue{0.24f, 0.52f, 0.92f, 1.0f};
inline const glm::vec4 kGrey{0.38f, 0.4f, 0.48f, 1.0f};
inline const glm::vec4 kTrack{0.08f, 0.09f, 0.15f, 1.0f};

// A behaviour's operation as a click: nothing once the behaviour is gone.
template <class T>
std::function<void()> call(T& target, void (T::*operation)()) {
    const engine::Handle<T> handle = &target;
    return [handle, operation] {
        if (handle) (handle.get()->*operation)();
    };
}

struct Modal {
    engine::GameObject* screen;  // the full-screen panel, hidden until shown
    engine::GameObject* card;    // the card in its middle
    engine::Button* close;       // its close button, for the panel to bind
};
// A dimmed full-screen panel that takes every press meant for the board, with a card
// titled `title` and a close button named `close_name` in its top right corner (unbound).
Modal modal(engine::GameObject& canvas, std::string name, glm::vec2 card_size, std::string title, std::string close_name);

engine::Text& caption(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                      std::string text, float font_size, glm::vec4 color = glm::vec4(1.0f), bool bold = true);
engine::Image& icon(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, float size,
                    std::string icon_name);
// A rounded button with a centred caption (none when `text` is empty).
engine::Button& button(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                       glm::vec4 color, std::string text, float font_size, std::function<void()> click);
// A track with a fill; the returned image's fill_amount is the bar's share.
engine::Image& bar(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                   glm::vec4 fill_color);
// A small red dot for a badge in the top right corner of `parent`; hidden until shown.
engine::GameObject& badge(engine::GameObject& parent, float size);

}  // namespace panel_widgets
