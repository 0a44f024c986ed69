#pragma once
#include "engine/ui/Signal.h"


class UiManager;
namespace engine {
class GameObject;
}

// The settings panel: the sound and vibration toggles and the close button. Both scenes
// build it alike; closing it lowers `dialogState`, the notification of that scene's HUD.
engine::GameObject& build_setting_panel(engine::GameObject& canvas, engine::Signal<bool>& dialogState);
void build_setting_panel(engine::GameObject& canvas, UiManager& hud);
