#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

// A modal dialog of the desktop: works before any window is open.
class SdlMessageBox {
public:
    // Shows `message` with one button per choice; returns the index of the button pressed, or nothing when no
    // dialog could be shown (no display) or it was closed without a choice.
    static std::optional<int> ask(const std::string& title, const std::string& message,
                                  const std::vector<std::string>& choices);
};

}  // namespace engine::sdl
