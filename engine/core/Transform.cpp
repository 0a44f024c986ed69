/*
 * Stores a local placement and works out the world placement from it on demand. A setter that
 * changes any bits calls mark_moved, which flags this transform and its subtree as stale; the next
 * world read climbs to the nearest fresh ancestor and composes downward from there. World setters
 * convert into the parent's space and store a local value. The inverse matrix has its own stale
 * flag, as it is worked out only when asked for.
 */
#include "engine/core/Transform.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Bit for bit, so that writing back the value a transform holds (a health bar turned to
// the same camera again) leaves what hangs under it worked out, and -0 still counts as new.
template <class Value>
bool same_bits(const Value& a, const Value& b) {
    // A NaN with the same bits counts as unchanged too, where == would report a change on each
    // write.
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform : nullptr;
}

void Transform::set_local_position(const glm::vec3& position) {
    if (same_bits(position, local_position_)) return;
    local_position_ = position;
    mark_moved();
}

void Transform::set_local_rotation(const glm::quat& rotation) {
    if (same_bits(rotation, local_rotation_)) return;
    local_rotation_ = rotation;
    mark_moved();
}

void Transform::set_local_scale(const glm::vec3& scale) {
    if (same_bits(scale, local_scale_)) return;
    local_scale_ = scale;
    mark_moved();
}

void Transform::mark_moved() {
    inverse_stale_ = true;
    if (world_stale_) return;  // what hangs under a stale transform is stale already
    world_stale_ = true;
    // Counts turns from fresh to stale, not setter calls: three moves with no world read between
    // them add at most one.
    ++placement_version_;
    for (auto& child : owner_.children()) child->transform.mark_moved();
}

glm::mat4 Transform::local_matrix() const {
    // A point is scaled first, then turned, then shifted: with scale 2, no rotation and position
    // (5, 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), local_position_);
    m *= glm::mat4_cast(local_rotation_);
    return glm::scale(m, local_scale_);
}

const Transform::World& Transform::world() const {
    if (!world_stale_) return world_;
    if (const Transform* p = parent()) {
        const World& above = p->world();
        world_.matrix = above.matrix * local_matrix();
        world_.rotation = above.rotation * local_rotation_;
        // Multiplied axis by axis without regard to rotation, so for a turned child under an
        // uneven scale it is only an approximation.
        world_.lossy_scale = above.lossy_scale * local_scale_;
    } else {
        world_ = World{local_matrix(), local_rotation_, local_scale_};
    }
    world_stale_ = false;
    return world_;
}

glm::mat4 Transform::world_matrix() const { return world().matrix; }

glm::mat4 Transform::world_to_local_matrix() const {
    // Must come before the inverse is taken, or a matrix from before the last move would be
    // inverted.
    const World& placed = world();
    if (inverse_stale_) {
        world_to_local_ = glm::inverse(placed.matrix);
        inverse_stale_ = false;
    }
    return world_to_local_;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    // The parent's matrix is enough, because an object's own rotation and scale do not shift its
    // origin.
    return p ? glm::vec3(p->world_matrix() * glm::vec4(local_position_, 1.0f)) : local_position_;
}

void Transform::set_position(const glm::vec3& world) {
    const Transform* p = parent();
    set_local_position(p ? glm::vec3(p->world_to_local_matrix() * glm::vec4(world, 1.0f)) : world);
}

glm::quat Transform::rotation() const { return world().rotation; }

void Transform::set_rotation(const glm::quat& world) {
    const Transform* p = parent();
    // World rotation is parent * local, so local is inverse(parent) * world: under a parent yawed
    // 30 degrees, a world yaw of 90 is stored as 60.
    set_local_rotation(p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::lossy_scale() const { return world().lossy_scale; }

glm::quat quat_from_euler_degrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::local_euler_angles() const {
    // Inverse of quat_from_euler_degrees (Y * X * Z).
    const glm::mat3 m = glm::mat3_cast(local_rotation_);
    // glm indexes by column first, so m[2][1] holds -sin(x). Rounding can push it just past 1,
    // where asin would give NaN.
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near a pitch of 90 degrees yaw and roll turn about the same axis and the terms used
        // above shrink towards zero. Roll is set to 0 and yaw takes the whole turn: pitch 90, yaw
        // 50, roll 20 reads back as yaw 30.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return glm::degrees(glm::vec3(x, y, z));
}

void Transform::set_local_euler_angles(const glm::vec3& degrees) { set_local_rotation(quat_from_euler_degrees(degrees)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::look_at(const glm::vec3& world_target, const glm::vec3& world_up) {
    const glm::vec3 dir = world_target - position();
    // A target at this very position gives no direction, and normalizing a zero vector would yield
    // NaN; the rotation is kept.
    if (glm::length(dir) < 1e-6f) return;
    // The left-handed variant points +Z at the target, which agrees with forward().
    set_rotation(glm::quatLookAtLH(glm::normalize(dir), world_up));
}

glm::vec3 Transform::transform_point(const glm::vec3& local) const {
    return glm::vec3(world_matrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverse_transform_point(const glm::vec3& world) const {
    return glm::vec3(world_to_local_matrix() * glm::vec4(world, 1.0f));
}

}  // namespace engine
