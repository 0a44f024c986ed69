#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The card collection's frame: the monster and warrior tabs with their underlines, and
// one scrolling list per family ("scroll_monster/Viewport/Content" and the warriors'),
// empty until the collection fills them.
void build_card_panel(engine::GameObject& canvas, UiManager& hud);
