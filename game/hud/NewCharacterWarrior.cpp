/*
 * Swaps frame and light: entry 7 is framed, entry 8 lit.
 */
#include "game/hud/NewCharacterWarrior.h"

void NewCharacterWarrior::decorate(std::size_t entry) {
    const bool framed = entry <= LastFramedEntry;
    if (frame) frame->set_active(framed);
    if (lightObj) lightObj->set_active(!framed);
}
