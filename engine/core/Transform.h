#pragma once
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale relative to the parent object. The world placement is
// worked out once and kept until this transform or one above it changes: a health bar
// under a running creature asks for it many times a frame.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    const glm::vec3& local_position() const { return local_position_; }
    void set_local_position(const glm::vec3& position);
    const glm::quat& local_rotation() const { return local_rotation_; }
    void set_local_rotation(const glm::quat& rotation);
    const glm::vec3& local_scale() const { return local_scale_; }
    void set_local_scale(const glm::vec3& scale);

    GameObject& game_object() const { return owner_; }
    Transform* parent() const;

    glm::mat4 local_matrix() const;
    glm::mat4 world_matrix() const;
    // The inverse of world_matrix(), kept as long as it is.
    glm::mat4 world_to_local_matrix() const;

    glm::vec3 position() const;
    void set_position(const glm::vec3& world);
    glm::quat rotation() const;
    void set_rotation(const glm::quat& world);
    glm::vec3 lossy_scale() const;

    // Euler angles in degrees, applied in the order Z, X, Y (yaw last).
    glm::vec3 local_euler_angles() const;
    void set_local_euler_angles(const glm::vec3& degrees);

    glm::vec3 forward() const;  // +Z in world space
    glm::vec3 right() const;    // +X
    glm::vec3 up() const;       // +Y
    void look_at(const glm::vec3& world_target, const glm::vec3& world_up = {0.0f, 1.0f, 0.0f});

    glm::vec3 transform_point(const glm::vec3& local) const;
    glm::vec3 inverse_transform_point(const glm::vec3& world) const;

    // Changes whenever the world placement may have changed, so a cache of something
    // derived from it (a camera's view) knows when to work it out again.
    std::uint64_t placement_version() const { return placement_version_; }

    // The world placement of this transform and everything under it is stale
    // (it moved, or it now hangs under another parent).
    void mark_moved();

private:
    struct World {
        glm::mat4 matrix{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 lossy_scale{1.0f};
    };
    const World& world() const;

    GameObject& owner_;
    glm::vec3 local_position_{0.0f};
    glm::quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 local_scale_{1.0f};

    // A stale transform has only stale transforms under it: marking stops where it
    // finds one, and working one out works out its parents first.
    mutable World world_;
    mutable glm::mat4 world_to_local_{1.0f};
    mutable bool world_stale_ = true;
    mutable bool inverse_stale_ = true;
    std::uint64_t placement_version_ = 0;
};

glm::quat quat_from_euler_degrees(const glm::vec3& degrees);

}  // namespace engine
