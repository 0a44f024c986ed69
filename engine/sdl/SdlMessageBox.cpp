/*
 * Builds an SDL message box from a list of choices and turns the pressed button back into an
 * index. Each button's id is its place in the list, so the answer needs no lookup.
 */
#include "engine/sdl/SdlMessageBox.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace engine::sdl {

std::optional<int> SdlMessageBox::ask(const std::string& title, const std::string& message,
                                      const std::vector<std::string>& choices) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        Uint32 flags = 0;
        // Return picks the first choice and Escape the last; a single choice gets both keys.
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == choices.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons.push_back({flags, static_cast<int>(i), choices[i].c_str()});
    }
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_WARNING, nullptr, title.c_str(), message.c_str(),
                                  static_cast<int>(buttons.size()), buttons.data(), nullptr};
    // Starts at -1, which SDL also reports when the dialog is closed without a button, so both
    // cases end as no answer.
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        spdlog::error("cannot show the dialog '{}': {}", title, SDL_GetError());
        return std::nullopt;
    }
    if (pressed < 0) return std::nullopt;
    return pressed;
}

}  // namespace engine::sdl
