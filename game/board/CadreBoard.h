#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/world/Camera.h"

class Cadre;

// What a cell asks of the board it stands on: the close-up of a newly reached level
// films with the board's camera, hides everything else and shows it again, and runs
// on the board's object so that it stops with the board. The board controller of the
// mode being played registers itself in `instance` when it wakes.
class CadreBoard {
public:
    static inline engine::Handle<engine::Behaviour> instance;
    static CadreBoard* get() { return dynamic_cast<CadreBoard*>(instance.get()); }

    virtual ~CadreBoard() = default;
    virtual engine::Camera* camera() const = 0;
    // Whether a merge to a level never held before runs the close-up and unlocks the level.
    virtual bool reveals_new_levels() const = 0;
    virtual void SetActiveAllPlayersAndEnemies(bool isActive) = 0;
    virtual void SetActivePlayerCadre(Cadre* cadre, bool isActive) = 0;
    // The mode's HUD canvas, hidden while the close-up runs.
    virtual void SetEnableUiCanvas(bool isEnable) = 0;
};
