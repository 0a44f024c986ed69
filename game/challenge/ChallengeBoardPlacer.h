#pragma once
#include "game/hud/CreaturePlacer.h"

// The challenge board (ChallengeModeController). A run is not kept: nothing is saved.
class ChallengeBoardPlacer : public CreaturePlacer {
public:
    bool has_empty_cell() const override;
    void place(CharacterType family) override;
    void save() override {}
};
