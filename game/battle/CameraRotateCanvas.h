#pragma once
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/world/Camera.h"

// Keeps a small world-space canvas (a health bar, a coin text) facing the way the main
// camera looks, whatever its creature does underneath it.
class CameraRotateCanvas final : public engine::Behaviour {
public:
    // Which Euler angles of the camera-facing rotation are kept; the others are zeroed.
    bool BillboardX = true;
    bool BillboardY = true;
    bool BillboardZ = true;
    float OffsetToCamera = 0.0f;  // shift along its own forward axis after turning
    glm::vec3 localStartPosition{0.0f};

    void Start() override;
    void Update() override;

private:
    // What the last turn was worked out from: while none of it changed, neither does the
    // result. A creature that only runs moves its bar along without turning it, so the
    // bar's own place and rotation under it are left as they are.
    struct Turned {
        glm::quat facing;
        glm::vec3 start;
        float offset;
        bool billboard_x, billboard_y, billboard_z;
        bool operator==(const Turned&) const = default;
    };
    Turned inputs(const glm::quat& facing) const;
    // The world rotation and axes (scale included) of what the bar hangs under.
    struct Axes {
        glm::quat rotation;
        glm::mat3 axes;
        bool operator==(const Axes&) const = default;
    };
    Axes axes_above() const;
    // The camera facing with only the kept angles: worked out again only when the camera turns, not each
    // time the creature under the bar moves.
    struct KeptAngles {
        glm::quat camera_facing;
        glm::quat facing;
        bool x, y, z;
    };
    const glm::quat& kept_angles(const glm::quat& camera_facing);
    std::optional<KeptAngles> kept_;

    engine::Handle<engine::Camera> camera_;  // the main camera, looked up again once it is gone
    std::optional<Turned> turned_;
    Axes above_;
    std::uint64_t above_version_ = 0;  // the placement of what it hangs under when above_ was read
};
