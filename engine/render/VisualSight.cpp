#include "engine/render/VisualSight.h"

#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"

namespace engine {

glm::vec3 VisualSight::project(const glm::vec3& offset) const {
    const glm::vec3 world = object.transform.position() + object.transform.rotation() * offset;
    return camera.world_to_screen(world);
}

std::vector<glm::vec2> VisualSight::project_polygon(std::span<const glm::vec3> offsets) const {
    // The distance in front of the camera is affine in the world point, so the polygon
    // is cut where it crosses the near plane by interpolating its corners.
    const float near_limit = camera.near_clip + 0.01f;
    std::vector<glm::vec2> out;
    const std::size_t n = offsets.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3& a = offsets[i];
        const glm::vec3& b = offsets[(i + 1) % n];
        const glm::vec3 pa = project(a), pb = project(b);
        const bool a_in = pa.z >= near_limit, b_in = pb.z >= near_limit;
        if (a_in) out.emplace_back(pa.x, pa.y);
        if (a_in != b_in) {
            const float t = (near_limit - pa.z) / (pb.z - pa.z);
            const glm::vec3 cut = project(a + (b - a) * t);
            out.emplace_back(cut.x, cut.y);
        }
    }
    return out;
}

}  // namespace engine
