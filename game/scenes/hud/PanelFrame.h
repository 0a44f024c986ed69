#pragma once
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// A full-screen panel of the main HUD: a modal card with its title, a close button at
// the top right (its handler is the caller's), and an empty "Body" that the panel's
// content is built into.
struct PanelFrame {
    engine::GameObject& panel;
    engine::GameObject& body;
    engine::Button& close;
};
PanelFrame panel_frame(engine::GameObject& canvas, std::string name, std::string title, glm::vec2 card_size,
                       std::string close_name);
