#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Cadre;

// What the board asks of the bin beside it: whether a finger let go over it, and to take
// the creature dropped there. The main HUD's bin registers itself in `instance`; a board
// with no bin registered has none.
class BoardBin {
public:
    static inline engine::Handle<engine::Behaviour> instance;
    static BoardBin* get() { return dynamic_cast<BoardBin*>(instance.get()); }

    virtual ~BoardBin() = default;
    // Whether this point of the canvas (pixels) lies on the bin.
    virtual bool covers(glm::vec2 canvas_point) const = 0;
    // The middle of the bin on the canvas, where a finger aims.
    virtual glm::vec2 centre() const = 0;
    // A creature let go over the bin; the cell still holds it.
    virtual void take(Cadre& cell) = 0;
};
