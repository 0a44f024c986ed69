#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform : nullptr;
}

glm::mat4 Transform::local_matrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), local_position);
    m *= glm::mat4_cast(local_rotation);
    return glm::scale(m, local_scale);
}

glm::mat4 Transform::world_matrix() const {
    const Transform* p = parent();
    return p ? p->world_matrix() * local_matrix() : local_matrix();
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? glm::vec3(p->world_matrix() * glm::vec4(local_position, 1.0f)) : local_position;
}

void Transform::set_position(const glm::vec3& world) {
    const Transform* p = parent();
    local_position = p ? glm::vec3(glm::inverse(p->world_matrix()) * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * local_rotation : local_rotation;
}

void Transform::set_rotation(const glm::quat& world) {
    const Transform* p = parent();
    local_rotation = p ? glm::inverse(p->rotation()) * world : world;
}

glm::vec3 Transform::lossy_scale() const {
    const Transform* p = parent();
    return p ? p->lossy_scale() * local_scale : local_scale;
}

glm::quat quat_from_euler_degrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::local_euler_angles() const {
    // Inverse of quat_from_euler_degrees (Y * X * Z).
    const glm::mat3 m = glm::mat3_cast(local_rotation);
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return glm::degrees(glm::vec3(x, y, z));
}

void Transform::set_local_euler_angles(const glm::vec3& degrees) { local_rotation = quat_from_euler_degrees(degrees); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::look_at(const glm::vec3& world_target, const glm::vec3& world_up) {
    const glm::vec3 dir = world_target - position();
    if (glm::length(dir) < 1e-6f) return;
    set_rotation(glm::quatLookAtLH(glm::normalize(dir), world_up));
}

glm::vec3 Transform::transform_point(const glm::vec3& local) const {
    return glm::vec3(world_matrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverse_transform_point(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(world_matrix()) * glm::vec4(world, 1.0f));
}

}  // namespace engine
