#pragma once
#include "game/hud/CreaturePlacer.h"

// The main board (GameController): its creatures are saved in the profile. Without a
// board there is never an empty cell.
class MainBoardPlacer : public CreaturePlacer {
public:
    bool has_empty_cell() const override;
    void place(CharacterType family) override;
    void save() override;
};
