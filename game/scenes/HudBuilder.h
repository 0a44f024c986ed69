#pragma once

class GameController;
namespace engine {
class Scene;
}

// The root of the HUD's canvas, for automation.
inline constexpr const char* HudCanvasName = "HudCanvas";

// The main scene's head-up display: counters, level caption, the buy, summon and fight
// buttons, the result screens, the daily tasks, the card collection, the summon and gem
// shops and the loading cover, with the UiManager that runs them.
void build_levels_hud(engine::Scene& scene, GameController& board);
