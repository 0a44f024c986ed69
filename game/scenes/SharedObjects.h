#pragma once

namespace engine {
class Scene;
}

// What every scene brings so that each can start on its own: the profile object,
// the sound effects, the telemetry wrapper and a toast. The copies of the first
// scene live on; later copies remove themselves.
void add_shared_objects(engine::Scene& scene);
