#pragma once
#include <memory>

#include "bench/ScratchSave.h"
#include "engine/core/Engine.h"

// The main scene as a player deep into the game has it: all 15 cells taken (ten monsters,
// five warriors, levels 6 to 10), saved in a real SQLite save file, so every frame pays
// for its reads and its transaction as the game does. The in-memory store shows what of
// a frame is the engine's and the game's own.
class FullBoard {
public:
    enum class Save { Sqlite, Memory };

    explicit FullBoard(Save save = Save::Sqlite);

    engine::Engine& engine() { return engine_; }

private:
    ScratchSave save_;
    engine::Engine engine_;
};
