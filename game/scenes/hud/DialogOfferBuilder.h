#pragma once

class GameContent;
class UiManager;
namespace engine {
class GameObject;
}

// The hard-level offer: a page per family with one creature picture per offer position,
// the offered creature's damage and health (its real battle stats), the gem price on the
// buy button, and the close button that leads to the lose screen.
void build_dialog_offer(engine::GameObject& canvas, UiManager& hud, const GameContent& content);
