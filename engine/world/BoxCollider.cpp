#include "engine/world/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

std::optional<float> BoxCollider::raycast(const Ray& ray, float max_distance) const {
    const Transform& placed = transform();
    if (std::abs(glm::determinant(placed.world_matrix())) < 1e-12f) return std::nullopt;  // scaled flat to nothing
    // In the box's local space the ray is still a straight line with the same parameter,
    // so the slab distances found there are world distances along the unit direction.
    const glm::mat4 to_local = placed.world_to_local_matrix();
    const glm::vec3 origin = glm::vec3(to_local * glm::vec4(ray.origin, 1.0f)) - center;
    const glm::vec3 direction = glm::vec3(to_local * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 half = glm::abs(size) * 0.5f;

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;  // parallel and outside this slab
            continue;
        }
        float near_t = (-half[axis] - origin[axis]) / direction[axis];
        float far_t = (half[axis] - origin[axis]) / direction[axis];
        if (near_t > far_t) std::swap(near_t, far_t);
        enter = std::max(enter, near_t);
        leave = std::min(leave, far_t);
        if (enter > leave) return std::nullopt;
    }
    if (enter < 0.0f || enter > max_distance) return std::nullopt;
    return enter;
}

}  // namespace engine
