#pragma once

namespace engine {
class Engine;
}

// The game's three scenes by build index: 0 splash, 1 "levels", 2 "Challenge".
void register_game_scenes(engine::Engine& engine);
