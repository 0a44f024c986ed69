/*
 * Turns its object to the camera's facing on the chosen axes and shifts it along that facing from
 * its starting local position. Each update compares the wanted inputs and the parent's placement
 * with those last applied, and writes the transform only when one of them calls for it.
 */
#include "game/battle/CameraRotateCanvas.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace {

// Euler angles in degrees, 0..360, in the engine's order (Z, then X, then Y).
glm::vec3 euler_degrees(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(q);
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    glm::vec3 r{std::asin(sx), 0.0f, 0.0f};
    if (std::abs(sx) < 0.9999f) {
        r.y = std::atan2(m[2][0], m[2][2]);
        r.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking almost straight up or down, Y and Z turn about the same axis, so Z stays 0 and Y
        // takes the whole turn.
        r.y = std::atan2(-m[0][2], m[0][0]);
    }
    glm::vec3 degrees = glm::degrees(r);
    // Brings negative angles into range: -30 becomes 330, and 30 goes to 390 and back to 30.
    for (int i = 0; i < 3; ++i) degrees[i] = std::fmod(degrees[i] + 360.0f, 360.0f);
    return degrees;
}

}  // namespace

// Every shift is measured from this position, so repeated updates do not add up.
void CameraRotateCanvas::Start() { localStartPosition = transform().local_position(); }

CameraRotateCanvas::Turned CameraRotateCanvas::inputs(const glm::quat& facing) const {
    return {facing, localStartPosition, OffsetToCamera, BillboardX, BillboardY, BillboardZ};
}

CameraRotateCanvas::Axes CameraRotateCanvas::axes_above() const {
    const engine::Transform* above = transform().parent();
    if (!above) return {glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::mat3(1.0f)};
    return {above->rotation(), glm::mat3(above->world_matrix())};
}

// With all three axes on, the camera's rotation is returned as it is, with no trip through Euler
// angles; an axis that is off is held at 0.
const glm::quat& CameraRotateCanvas::kept_angles(const glm::quat& camera_facing) {
    const KeptAngles asked{camera_facing, camera_facing, BillboardX, BillboardY, BillboardZ};
    if (kept_ && kept_->camera_facing == asked.camera_facing && kept_->x == asked.x && kept_->y == asked.y &&
        kept_->z == asked.z)
        return kept_->facing;
    kept_ = asked;
    if (!(BillboardX && BillboardY && BillboardZ)) {
        const glm::vec3 euler = euler_degrees(camera_facing);
        kept_->facing = engine::quat_from_euler_degrees(
            {BillboardX ? euler.x : 0.0f, BillboardY ? euler.y : 0.0f, BillboardZ ? euler.z : 0.0f});
    }
    return kept_->facing;
}

void CameraRotateCanvas::Update() {
    if (!camera_) camera_ = engine::Camera::main();
    const engine::Camera* camera = camera_.get();
    if (!camera) return;
    engine::Transform& t = transform();
    const Turned asked = inputs(camera->facing());
    const engine::Transform* above = t.parent();
    const std::uint64_t version = above ? above->placement_version() : 0;
    const bool same = turned_ && *turned_ == asked;
    if (same && version == above_version_) return;  // nothing above it moved at all
    const Axes axes = axes_above();
    // Stored before the axes are compared, so a parent that only moved takes the cheaper exit
    // above next time.
    above_version_ = version;
    if (same && axes == above_) return;  // it was only carried along
    turned_ = asked;
    above_ = axes;
    const glm::quat& facing = kept_angles(asked.facing);
    t.set_rotation(facing);
    // The shift is along the way it now faces, a direction in the world: under the parent it
    // only needs the parent's axes, not where the parent stands.
    glm::vec3 local = localStartPosition;
    // The inverse also undoes the parent's scale: under a scale of 2, an offset of 1 becomes 0.5
    // locally and stays 1 in the world.
    if (OffsetToCamera != 0.0f) local += glm::inverse(axes.axes) * (facing * glm::vec3(0.0f, 0.0f, OffsetToCamera));
    t.set_local_position(local);
}
