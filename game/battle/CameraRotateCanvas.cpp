#include "game/battle/CameraRotateCanvas.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace {

// Euler angles in degrees, 0..360, in the engine's order (Z, then X, then Y).
glm::vec3 euler_degrees(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(q);
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    glm::vec3 r{std::asin(sx), 0.0f, 0.0f};
    if (std::abs(sx) < 0.9999f) {
        r.y = std::atan2(m[2][0], m[2][2]);
        r.z = std::atan2(m[0][1], m[1][1]);
    } else {
        r.y = std::atan2(-m[0][2], m[0][0]);
    }
    glm::vec3 degrees = glm::degrees(r);
    for (int i = 0; i < 3; ++i) degrees[i] = std::fmod(degrees[i] + 360.0f, 360.0f);
    return degrees;
}

}  // namespace

void CameraRotateCanvas::Start() { localStartPosition = transform().local_position(); }

void CameraRotateCanvas::Update() {
    if (!camera_) camera_ = engine::Camera::main();
    const engine::Camera* camera = camera_.get();
    if (!camera) return;
    engine::Transform& t = transform();
    glm::quat facing = camera->facing();
    if (!(BillboardX && BillboardY && BillboardZ)) {
        const glm::vec3 euler = euler_degrees(facing);
        facing = engine::quat_from_euler_degrees(
            {BillboardX ? euler.x : 0.0f, BillboardY ? euler.y : 0.0f, BillboardZ ? euler.z : 0.0f});
    }
    t.set_rotation(facing);
    // Worked out before it is written, so a bar whose creature stands still is not moved at all.
    glm::vec3 local = localStartPosition;
    if (OffsetToCamera != 0.0f) {
        const engine::Transform* above = t.parent();
        const glm::vec3 start = above ? above->transform_point(localStartPosition) : localStartPosition;
        const glm::vec3 shifted = start + t.forward() * OffsetToCamera;
        local = above ? above->inverse_transform_point(shifted) : shifted;
    }
    t.set_local_position(local);
}
