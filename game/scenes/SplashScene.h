#pragma once

namespace engine {
class Scene;
}

// Build index 0: the title, the seven-second progress bar, and the shared objects.
void build_splash_scene(engine::Scene& scene);
