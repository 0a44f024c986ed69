#pragma once
#include "bench/FullBoard.h"
#include "engine/core/Engine.h"

// The main scene in the thick of a battle: a full board of 15 creatures (ten monsters,
// five warriors) against 20 enemies (a full enemy zone, half of them warriors), every
// monster in melee or running, arrows in the air, the save file a real SQLite one.
struct FullBattle {
    enum class Fight {
        Endless,   // nobody falls; three seconds in, the rush is over and the melee is on
        ToTheEnd,  // the creatures' own health, from the fight's first frame: running, striking, falling
    };

    FullBoard board;
    engine::Engine& engine = board.engine();

    explicit FullBattle(Fight fight = Fight::Endless, FullBoard::Save save = FullBoard::Save::Sqlite);
    int arrows_in_flight() const;
    // One side has no creature left standing.
    bool over() const;
};
