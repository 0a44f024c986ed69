#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/world/Camera.h"

namespace engine {

// A box that ray casts can hit, given in the object's local space: it turns, scales
// and moves with the object. The object's layer decides which casts see it.
class BoxCollider final : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool enabled = true;

    // Distance along the ray to where it enters the box, if within max_distance.
    // A ray that starts inside the box does not hit it.
    std::optional<float> raycast(const Ray& ray, float max_distance) const;
};

}  // namespace engine
