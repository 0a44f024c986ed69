#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {

// Shows `object` once `seconds` of game time have passed, unless it is gone by then: a
// button that appears late (a "no thanks" under a reward offer). Started by the behaviour
// that owns the wait, so it stops with it.
Routine show_after(Handle<GameObject> object, double seconds);

}  // namespace engine
