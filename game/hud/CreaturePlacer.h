#pragma once
#include "game/board/CreatureTypes.h"

// Where a HUD puts the creatures it sells: the main board or the challenge board.
class CreaturePlacer {
public:
    virtual ~CreaturePlacer() = default;
    virtual bool has_empty_cell() const = 0;
    // A level-1 creature of the family in the first empty cell; only called while one is empty.
    virtual void place(CharacterType family) = 0;
    // Keeps the board as it now stands, for a board that is kept between scenes.
    virtual void save() = 0;
};
