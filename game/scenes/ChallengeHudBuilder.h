#pragma once

namespace engine {
class Scene;
}

// The root of the challenge HUD's canvas, for automation.
inline constexpr const char* ChallengeHudCanvasName = "ChallengeHudCanvas";

// The challenge scene's head-up display: the challenge-coin counter, the back button,
// the buy and fight buttons, the coin wheel, the win panel with its multiplier bar, the
// lose panel and the loading cover, with the ChallengeUiManager that runs them.
void build_challenge_hud(engine::Scene& scene);
