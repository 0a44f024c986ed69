#pragma once
#include <memory>

#include "bench/ScratchSave.h"
#include "engine/core/Engine.h"

// The main scene as a player deep into the game has it: all 15 cells taken (ten monsters,
// five warriors, levels 6 to 10), saved in a real SQLite save file, so every frame pays
// the save's transaction as the game does.
class FullBoard {
public:
    FullBoard();

    engine::Engine& engine() { return engine_; }

private:
    ScratchSave save_;
    engine::Engine engine_;
};
