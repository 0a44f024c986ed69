/*
 * Forwards the pulse to the current engine's haptics back end.
 */
#include "engine/audio/Haptics.h"

#include "engine/core/Engine.h"

namespace engine {

void haptic_heavy_impact() { Engine::current().haptics().heavy_impact(); }

}  // namespace engine
