#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The settings panel: the sound and vibration toggles and the close button.
void build_setting_panel(engine::GameObject& canvas, UiManager& hud);
