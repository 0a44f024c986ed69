#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale relative to the parent object.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    glm::vec3 local_position{0.0f};
    glm::quat local_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 local_scale{1.0f};

    GameObject& game_object() const { return owner_; }
    Transform* parent() const;

    glm::mat4 local_matrix() const;
    glm::mat4 world_matrix() const;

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

private:
    GameObject& owner_;
};

glm::quat quat_from_euler_degrees(const glm::vec3& degrees);

}  // namespace engine
