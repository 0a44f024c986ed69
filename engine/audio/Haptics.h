#pragma once

namespace engine {

// One heavy-impact pulse: a controller rumble where one is present, else nothing.
void haptic_heavy_impact();

}  // namespace engine
