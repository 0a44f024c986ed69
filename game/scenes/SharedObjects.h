#pragma once

namespace engine {
class Scene;
}

// What every scene brings so that each can start on its own: the profile object,
// the sound effects, the telemetry wrapper, a toast, and the advertising objects
// (remote configuration, ads facade and network adapter, offline panel, house ad).
// The long-lived copies of the first scene live on; later copies remove themselves.
void add_shared_objects(engine::Scene& scene);
